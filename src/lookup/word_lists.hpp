#pragma once
// The built-in word lists that the word box completes argot words from.

#include <array>
#include <optional>
#include <string_view>

namespace velkish {

// A built-in list: its key (the word-box text that loads it) and its text,
// every item followed by ",". The lists for "q" and "x" are empty.
struct WordList {
    std::string_view key;
    std::string_view text;
};

// The 27 lists in the order the keys are tested: "a" to "s", "so", "t" to "z".
extern const std::array<WordList, 27> built_in_word_lists;

// The list text for a list key ("a" to "z" or "so", exactly and case-sensitively);
// no value for any other text.
std::optional<std::string_view> word_list_for(std::string_view key);

}  // namespace velkish
