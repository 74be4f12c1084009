// The phrase tables, the glossary and the word lists hold the same words,
// written down one apart from the other: each is checked against the others.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lookup/glossary.hpp"
#include "lookup/word_lists.hpp"
#include "reference.hpp"
#include "translation/pass_order.hpp"
#include "word_list_items.hpp"

using namespace velkish;
using velkish::testing_support::items_of;

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A phrase text as a glossary word: without its boundary spaces, in lower case,
// and with the spaces that pass_punct set around its marks taken out again
// (" in out ,  in out " is "in out, in out", " hen  -  korm " is "hen - korm").
std::string as_typed(std::string_view text) {
    std::string s = lowercase(trim(text));
    for (const char mark : {'-', ',', '.', '\'', '!', '?'}) {
        const std::string spaced = {' ', mark, ' '};
        s = reference::replace_all(s, spaced, std::string(1, mark));
    }
    return s;
}

// The texts a meaning offers, lowercased: "rob, steal; robbery" offers "rob",
// "steal" and "robbery"; notes in brackets, quotes and a leading article go.
std::vector<std::string> offered(std::string_view meaning) {
    std::string plain;
    int depth = 0;
    for (const char c : meaning) {
        if (c == '(' || c == '[') ++depth;
        if (depth == 0 && c != '\'') plain += c == ';' ? ',' : c;
        if ((c == ')' || c == ']') && depth > 0) --depth;
    }
    std::vector<std::string> texts;
    std::string_view rest = plain;
    while (true) {
        const std::size_t comma = rest.find(',');
        std::string_view one = trim(rest.substr(0, comma));
        for (const std::string_view article : {"a ", "an "})
            if (one.starts_with(article)) one.remove_prefix(article.size());
        texts.push_back(lowercase(one));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return texts;
}

const std::map<std::string_view, std::string_view>& meanings() {
    static const auto map = [] {
        std::map<std::string_view, std::string_view> m;
        for (const auto segment : {glossary_segment_1, glossary_segment_2, glossary_segment_3})
            for (const GlossaryEntry& e : segment) m.emplace(e.word, e.meaning);
        return m;
    }();
    return map;
}

// A pair as both directions' checks report it: find and replacement as typed.
using TypedPair = std::pair<std::string, std::string>;

std::set<TypedPair> departing(Direction direction, bool (*fits)(const PhrasePair&)) {
    std::set<TypedPair> out;
    for (const PassStep& step : pass_order(direction))
        for (const PhrasePair& pair : step.pass->pairs)
            if (!fits(pair)) out.emplace(as_typed(pair.find), as_typed(pair.replace));
    return out;
}

// Velkish to English: the find is a glossary word and the replacement one of
// its meanings.
bool fits_the_glossary_meaning(const PhrasePair& pair) {
    const auto entry = meanings().find(as_typed(pair.find));
    if (entry == meanings().end()) return false;
    const std::string replacement = as_typed(pair.replace);
    for (const std::string& meaning : offered(entry->second))
        if (meaning == replacement) return true;
    return false;
}

TEST(PhraseTablesAgainstGlossary, VelkishFindsAreGlossaryWordsTranslatedByTheirMeaning) {
    // Both cases of a pair are one entry here. Every entry really departs:
    const std::set<TypedPair> listed = {
        // the glossary holds these phrases only with "and saints";
        {"bog and all his holy angels", "heaven"},
        {"with bog and all his holy angels", "in heaven"},
        // no glossary word: the glossary has "had/has/have brosayed";
        {"as brosayed", "as thrown"},
        // the glossary has "in-out in-out" and "in out, in out", not this mix;
        {"in-out, in-out", "sexual intercourse"},
        // a word translated otherwise than its meaning ("a drug", "cannons", "saw"...);
        {"drencrom", "drugs"},
        {"pooshkas", "guns"},
        {"synthemesc", "lsd"},
        {"synthemescs", "lsd"},
        {"synthemesces", "lsd"},
        {"vellocet", "cocaine"},
        {"vellocets", "cocaine"},
        {"viddied", "seen"},  // the capitalised pass only; the lowercase one says "saw"
        {"viddyed", "seen"},
        // the second of two " ookadeet " pairs, which finds what the first left.
        {"ookadeet", "leaving"},
    };
    EXPECT_EQ(departing(Direction::VelkishToEnglish, fits_the_glossary_meaning), listed);
}

// The glossary words, with every hyphen read as a space: "hen  -  korm",
// "hen-korm" and "hen korm" are all "hen korm".
std::string unhyphenated(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '-') c = ' ';
    std::string single;
    for (const char c : s)
        if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
    return std::string(trim(single));
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        words.emplace_back(rest.substr(0, space));
        if (space == std::string_view::npos) break;
        rest.remove_prefix(space + 1);
    }
    return words;
}

// English to Velkish: the replacement is made of glossary words and phrases,
// taken longest first; any other word in it is one of the find's own words
// ("her bust" gives "her groodies"), or of the English frame that the i group
// sets around "in-out, in-out" ("engaged in the old in-out, in-out with her").
bool fits_the_glossary_words(const PhrasePair& pair) {
    static const std::set<std::string> glossary = [] {
        std::set<std::string> words;
        for (const auto& [word, meaning] : meanings()) words.insert(unhyphenated(word));
        return words;
    }();
    static const std::set<std::string> frame = {"engage", "engages", "engaged", "engaging",
                                                "in",     "the",     "old",     "with"};
    const std::string replacement = unhyphenated(as_typed(pair.replace));
    const bool framed = replacement.find("in out, in out") != std::string::npos;
    const std::vector<std::string> find = words_of(unhyphenated(as_typed(pair.find)));
    const std::vector<std::string> words = words_of(replacement);
    bool argot = false;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t taken = 0;
        std::string phrase;
        for (std::size_t k = i; k < words.size(); ++k) {
            phrase += (k > i ? " " : "") + words[k];
            if (glossary.contains(phrase)) taken = k + 1 - i;
        }
        if (taken > 0) {
            argot = true;
            i += taken;
        } else if (std::ranges::find(find, words[i]) != find.end() ||
                   (framed && frame.contains(words[i]))) {
            ++i;
        } else {
            return false;
        }
    }
    return argot;
}

TEST(PhraseTablesAgainstGlossary, EnglishReplacementsAreGlossaryWords) {
    // Forms that the glossary lacks (it has "razdraz", "razdrazled" and "sloochavvy").
    const std::set<TypedPair> listed = {
        {"angered", "razdrazzed"},
        {"happening", "sloochatavvy"},
        {"befalling", "sloochatavvy"},
    };
    EXPECT_EQ(departing(Direction::EnglishToVelkish, fits_the_glossary_words), listed);
}

// A pair can act when its own find text, alone between spaces, comes through
// every pair that runs before it in its direction. A pair whose find an earlier
// pair already has is a repeat on purpose: it takes only what the first leaves
// ("money money" gives "cutter deng").
std::vector<std::string_view> pairs_that_cannot_act(Direction direction) {
    std::vector<const PhrasePair*> run;
    for (const PassStep& step : pass_order(direction))
        for (const PhrasePair& pair : step.pass->pairs) run.push_back(&pair);
    std::vector<std::string_view> dead;
    for (std::size_t j = 0; j < run.size(); ++j) {
        const std::string_view find = run[j]->find;
        std::string text = find.starts_with(' ') ? "" : " ";
        text += find;
        bool repeat = false;
        for (std::size_t i = 0; i < j; ++i) {
            repeat = repeat || run[i]->find == find;
            text = reference::replace_all(text, run[i]->find, run[i]->replace);
        }
        if (!repeat && text.find(find) == std::string::npos) dead.push_back(find);
    }
    return dead;
}

TEST(PhraseTables, EveryPairCanAct) {
    EXPECT_EQ(pairs_that_cannot_act(Direction::VelkishToEnglish), std::vector<std::string_view>{});
    // The extra group turns " old " into " starry " before the b group runs; the
    // lowercase s_2 and y passes, which run first, take these names with their
    // capitals, leaving the capitalised pairs only a name glued to a word before it.
    EXPECT_EQ(
        pairs_that_cannot_act(Direction::EnglishToVelkish),
        (std::vector<std::string_view>{" old women ", " old ladies ", " old woman ", " old lady ",
                                       "State Jail ", "State Jails ", "Jewish ", "Jew ", "Jews "}));
}

TEST(WordLists, FollowTheGlossaryOrder) {
    std::map<std::string, std::size_t> position;
    for (const auto segment : {glossary_segment_1, glossary_segment_2, glossary_segment_3})
        for (const GlossaryEntry& e : segment) position.emplace(e.word, position.size());

    // Items that stand before the item ahead of them in the glossary.
    std::vector<std::string> out_of_order;
    for (const WordList& list : built_in_word_lists) {
        std::size_t last = 0;
        bool first = true;
        for (const std::string_view typed : items_of(list.text)) {
            const std::string item = lowercase(typed);
            const auto found = position.find(item);
            if (found == position.end()) continue;  // two phrases the glossary lacks
            if (!first && found->second < last) out_of_order.push_back(item);
            last = found->second;
            first = false;
        }
    }
    // Repeated items follow themselves and count as in order.
    EXPECT_EQ(out_of_order, (std::vector<std::string>{
                                "bog and all his angels and saints",  // after the "holy" form
                                "in out in out",  // the glossary has it before "in-out in-out"
                                "luna",           // first in the glossary
                                "pop disc",       // again, after "pop-discs"
                                "rookerful",      // the glossary: rooker, rookerful, rookered
                                "rozzies",        // rozz, rozzies, rozzes
                                "shlems",         // shlem, shlems, shlemmies
                                "sodding",        // sod, sodding, sods, sodded
                                "unplattied",     // the glossary files it under p
                                "with bog and all his angels and saints",  // after "holy"
                                "with bog and all his angels",  // again, as "with Bog and..."
                            }));
}

}  // namespace
