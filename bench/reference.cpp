/*
 * Translates a text the slow, direct way: every phrase pair is applied as its own search and
 * replace over the whole string, one after another. reference_translate prepares a single working
 * string and hands it by reference through a fixed sequence of passes, each of which reads what
 * the one before it left. That makes the order of passes, and of pairs within a pass, part of the
 * result. The helpers keep no state between calls, and the phrase tables are only read. The cost
 * grows with the number of pairs times the length of the text.
 */
#include "reference.hpp"

#include "alex/narrator_pairs.hpp"
#include "alex/replace_variants.hpp"
#include "phrases/articles.hpp"
#include "phrases/punct.hpp"
#include "text/replace.hpp"
#include "translation/translate.hpp"

namespace velkish::bench {

namespace {

// Replaces matches from left to right without overlap, building the result in a second string.
// With find "aa" and replacement "b", "aaa" becomes "ba": the match at 0 is consumed, the search
// resumes at 2, and the lone "a" left over is copied as the tail. The phrase to find must not be
// empty, because the scan moves forward by its length.
void plain_replace_all(std::string& text, std::string_view find, std::string_view replacement) {
    std::size_t at = text.find(find);
    // With no match the text is left as it was and no second string is built, which matters when
    // most pairs of a table do not occur in the input. Past this point the position is valid, so
    // the loop can test at its end.
    if (at == std::string::npos) return;
    std::string out;
    // Start of the part of text not yet copied to out. Everything before it has already been
    // copied or replaced.
    std::size_t from = 0;
    do {
        // Copies the stretch between the previous match and this one. It is empty when two matches
        // touch or when the text begins with a match.
        out.append(text, from, at - from);
        out += replacement;
        from = at + find.size();
        // The search goes on in the original text, not in out, so a replacement is never matched
        // again by its own pair. Replacing "a" with "aa" therefore turns "a" into "aa" and stops.
        at = text.find(find, from);
    } while (at != std::string::npos);
    // Copies what follows the last match. If that match ended the text, from equals its size,
    // which append accepts and treats as nothing to add.
    out.append(text, from);
    // The text is changed only here, so the search phrase and replacement are read throughout
    // against an unmodified string.
    text.swap(out);
}

// Pairs run in table order, and each one scans the output of the pair before it. A pair turning
// "a" into "b" followed by one turning "b" into "c" takes "a" all the way to "c", while the
// reverse order would stop at "b". Reordering a table can therefore change the translation.
void plain_pass(std::string& text, const PhrasePass& pass) {
    for (const PhrasePair& pair : pass.pairs) plain_replace_all(text, pair.find, pair.replace);
}

// Alex emulation for a text that does not open with a pronoun: its replace-all
// pairs plain, its selective ones with their own functions.
void plain_alex(std::string& text) {
    // Punctuation goes first here just as in the branch without Alex, so the pass runs exactly
    // once whichever branch reference_translate takes.
    plain_pass(text, pass_punct);
    for (const NarratorGroup& group : narrator_groups) {
        // The group's function pointer decides how its pairs are applied. Groups using either of
        // these two functions get the plain loop instead, and a group with any other function has
        // it called for each pair, since its choice of matches cannot be reproduced by replacing
        // them all.
        const bool every = group.replace == &ReplaceString ||
                           group.replace == &ReplaceString_special_case_2;
        for (const PhrasePair& pair : group.pairs) {
            if (every)
                plain_replace_all(text, pair.find, pair.replace);
            else
                text = group.replace(text, pair.find, pair.replace);
        }
    }
}

}  // namespace

// Gives the translation of input as a new string and leaves the input alone. The alex flag counts
// only from English to Velkish; in the other direction it is ignored and the text gets the plain
// punctuation pass.
std::string reference_translate(std::string_view input, Direction direction, bool alex) {
    // Outer spaces are trimmed before pad is applied, so pad gets the text without the caller's
    // own spacing at the ends.
    std::string text = pad(trim_spaces(input));
    const bool alex_ran = direction == Direction::EnglishToVelkish && alex;
    if (alex_ran)
        plain_alex(text);
    else
        plain_pass(text, pass_punct);
    // The direction selects both the passes and their sequence. They come after punctuation and
    // any Alex replacements, so their phrases are matched against text those steps have already
    // rewritten.
    for (const PassStep& step : pass_order(direction)) plain_pass(text, *step.pass);
    plain_pass(text, pass_ditch_literal);
    // The trimmed result is built as a separate string before it is assigned, so text is not
    // overwritten while it is still being read.
    text = std::string(trim_spaces(text));
    // The article passes run last, on words already in their final form, and after the trim, so
    // they see the text without outer spaces. A phrase in them that starts or ends with a space
    // cannot match across the very edge of the text.
    for (const PhrasePass* pass : {&Pass_a_an_low, &Pass_a_an_mid, &Pass_a_an_cap})
        plain_pass(text, *pass);
    return text;
}

}  // namespace velkish::bench
