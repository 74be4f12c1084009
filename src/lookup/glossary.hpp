#pragma once
// The glossary: every argot word with its English meaning and its origin,
// held in three segments that a lookup searches one after another.

#include <span>
#include <string>
#include <string_view>

namespace velkish {

// One word of the glossary. The word is lower case with no space at either
// end; all three texts are shown exactly as stored, spaces included.
struct GlossaryEntry {
    std::string_view word, meaning, origin;
};

// The segments in search order: "luna" and the words filed under a to k (306
// entries), those under l to r (266), those under s to z (256). Every word
// stands once in the whole glossary.
extern const std::span<const GlossaryEntry> glossary_segment_1;
extern const std::span<const GlossaryEntry> glossary_segment_2;
extern const std::span<const GlossaryEntry> glossary_segment_3;

// The answer of a lookup: the texts for the meaning and origin boxes.
struct GlossaryAnswer {
    std::string_view meaning;
    std::string_view origin;
};

// The meaning "?" with an empty origin, for a text that no word equals.
inline constexpr std::string_view no_match_meaning = "?";

// Searches segment 1, then 2, then 3 for the word equal to `text` as a whole,
// case-sensitively and untrimmed; no match gives "?" with an empty origin.
GlossaryAnswer look_up(std::string_view text);

// `text` with A to Z turned into a to z; every other byte stays as it is.
std::string lowercase(std::string_view text);

// The double-click clean-up of a selected text: the spaces at both ends
// trimmed, then line feed, carriage return, tab, space and the marks
// . ? ( ) " ' ! @ # % ^ & * + = / \ [ ] { } : ; ` ~ , - | deleted, one
// character after another in that order.
std::string clean_selection(std::string_view selectedText);

}  // namespace velkish
