#include "alex/alex.hpp"

#include <string_view>

#include "alex/narrator_pairs.hpp"
#include "alex/replace_variants.hpp"
#include "pipeline/punct.hpp"
#include "pipeline/replace.hpp"

namespace velkish {

namespace {

struct Pronoun {
    std::string_view find;     // the pronoun with the word-boundary space in front
    std::string_view prompt;   // the question of the narrator prompt
    std::string_view closing;  // what follows the name in the opening
};

// Tested in this order at the start of the spaced buffer.
constexpr Pronoun pronouns[] = {
    {" I ",
     "At the beginning, 'I' is used.  Who is 'I' referring to in this passage?  Please input "
     "the name of the person speaking:",
     "|, and I "},
    {" Me ",
     "At the beginning, 'Me' is used.  Who is 'Me' referring to in this passage?  Please input "
     "the name of the person speaking:",
     "|, and I "},
    {" My ",
     "At the beginning, 'My' is used.  Who is 'My' referring to in this passage?  Please input "
     "the name of the person speaking:",
     "|, and my "},
};

constexpr std::string_view kPromptTitle = "Please enter a name.";
constexpr std::string_view kOpening = "There was me, that is |";

const Pronoun* leading_pronoun(std::string_view buffer) {
    for (const Pronoun& row : pronouns)
        if (buffer.starts_with(row.find)) return &row;
    return nullptr;
}

// "There was me, that is |<name>|, and I ": the name as typed, its ends shielded
// by the markers. Without a name the markers and the space before them are left
// out ("There was me, that is, and I "): deleting two empty markers would leave
// a spaced comma, which the end of the translation then closes up ("is,and").
std::string narrator_opening(std::string_view name, const Pronoun& row) {
    std::string opening;
    if (name.empty()) {
        opening = kOpening.substr(0, kOpening.size() - 2);  // "There was me, that is"
        opening += row.closing.substr(1);                   // ", and I "
        return opening;
    }
    opening.reserve(kOpening.size() + name.size() + row.closing.size());
    opening += kOpening;
    opening += name;
    opening += row.closing;
    return opening;
}

}  // namespace

void alex_emu(std::string& buffer, Observer& observer) {
    observer.hourglass(true);
    apply_pass(buffer, pass_punct);
    if (const Pronoun* row = leading_pronoun(buffer)) {
        const std::string name = observer.ask_name(kPromptTitle, row->prompt);
        buffer = ReplaceString_special_case_1(buffer, row->find, narrator_opening(name, *row));
    }
    // Most pairs find nothing: those are passed over without copying the buffer.
    for (const NarratorGroup& group : narrator_groups)
        for (const PhrasePair& pair : group.pairs)
            if (find_text(buffer, pair.find) != std::string::npos)
                buffer = group.replace(buffer, pair.find, pair.replace);
    observer.hourglass(false);
}

}  // namespace velkish
