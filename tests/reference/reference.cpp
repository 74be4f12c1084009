/*
 * Translates the slow, plain way, applying each pair of the phrase tables in turn to the whole
 * text. translate pads the trimmed input with a space at each end, runs the Alex step or the
 * punctuation pass, then the direction's passes, and trims again before the article passes. Each
 * pair works on what the earlier ones left, so the order of steps decides the result.
 */
#include "reference.hpp"

#include "alex/alex.hpp"
#include "alex/narrator_pairs.hpp"
#include "phrases/articles.hpp"
#include "phrases/punct.hpp"
#include "text/replace.hpp"

namespace velkish::reference {

std::string replace_all(std::string_view text, std::string_view find, std::string_view replacement) {
    std::string out;
    std::size_t from = 0;
    // An empty find skips the loop, which would otherwise match at the same place for ever. The
    // search stays in the source text, so a replacement is never searched again.
    for (std::size_t at = find.empty() ? text.npos : text.find(find); at != text.npos;
         at = text.find(find, from)) {
        out.append(text, from, at - from);
        out += replacement;
        from = at + find.size();
    }
    out.append(text, from);
    return out;
}

void apply_pass(std::string& text, const PhrasePass& pass) {
    for (const PhrasePair& pair : pass.pairs) text = replace_all(text, pair.find, pair.replace);
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

namespace {

void alex_emu(std::string& text, const AskName& ask_name) {
    // Qualified, so that lookup through the argument types cannot bring in another apply_pass.
    reference::apply_pass(text, pass_punct);
    narrator_opening(text, ask_name);
    for (const NarratorGroup& group : narrator_groups)
        for (const PhrasePair& pair : group.pairs) {
            if (group.replace == &velkish::replace_all)
                text = replace_all(text, pair.find, pair.replace);
            else
                group.replace(text, pair.find, pair.replace);
        }
}

}  // namespace

std::string translate(std::string_view input, Direction direction, bool alex,
                      const AskName& ask_name) {
    std::string text(1, ' ');
    text += trim(input);
    text += ' ';
    // The Alex choice counts only towards Velkish; in the other direction it is ignored.
    const bool alex_ran = direction == Direction::EnglishToVelkish && alex;
    if (alex_ran)
        alex_emu(text, ask_name);
    else
        reference::apply_pass(text, pass_punct);
    for (const PassStep& step : pass_order(direction)) reference::apply_pass(text, *step.pass);
    reference::apply_pass(text, pass_ditch_literal);
    text = trim(text);
    for (const PhrasePass* pass : {&Pass_a_an_low, &Pass_a_an_mid, &Pass_a_an_cap})
        reference::apply_pass(text, *pass);
    return text;
}

}  // namespace velkish::reference
