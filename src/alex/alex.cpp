#include "alex/alex.hpp"

#include <string_view>

#include "alex/narrator_pairs.hpp"
#include "alex/replace_variants.hpp"
#include "phrases/punct.hpp"
#include "text/pass.hpp"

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

// The name without the spaces and tabs at its ends, which would stand beside
// the comma once the markers are deleted ("Bob ,and").
std::string_view bare_name(std::string_view name) {
    const std::size_t first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

// "There was me, that is |<name>|, and I ": the name as typed but for the
// spaces and tabs at its ends, its ends shielded by the markers. Without a
// name (or with one of only spaces and tabs) the markers and the space before
// them are left out ("There was me, that is, and I "): deleting two empty
// markers would leave a spaced comma, which the end of the translation then
// closes up ("is,and"), as it would a space at an end of the name.
std::string opening_with(std::string_view typed, const Pronoun& row) {
    const std::string_view name = bare_name(typed);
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

void alex_emu(std::string& buffer, const AskName& ask_name) {
    apply_pass(buffer, pass_punct);
    narrator_opening(buffer, ask_name);
    narrator_pairs(buffer);
}

void narrator_opening(std::string& buffer, const AskName& ask_name) {
    const Pronoun* row = leading_pronoun(buffer);
    if (row == nullptr) return;
    const std::string name = ask_name ? ask_name(kPromptTitle, row->prompt) : std::string();
    replace_first_near_start(buffer, row->find, opening_with(name, *row));
}

void narrator_pairs(std::string& buffer) {
    for (const NarratorGroup& group : narrator_groups)
        for (const PhrasePair& pair : group.pairs) group.replace(buffer, pair.find, pair.replace);
}

}  // namespace velkish
