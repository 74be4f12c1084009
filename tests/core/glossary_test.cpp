/*
 * Checks the glossary's stored entries and the steps that turn a selected or typed text into an
 * answer. The data tests walk the three segments joined in order, or look up the items offered by
 * the word lists, and pin counts, spacing and key form. The lookup tests then show that look_up
 * compares the whole text exactly, so callers prepare it first. For a double-click,
 * clean_selection takes out spaces, line breaks and marks, lowercase folds the capitals, and
 * look_up runs last; without the lowercase step "Droog" gets only the no-match answer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/glossary.hpp"
#include "lookup/word_lists.hpp"
#include "word_list_items.hpp"

using namespace velkish;
using velkish::testing_support::items_of;

namespace {

// Joins the segments in the order 1, 2, 3, so lists gathered from the result come out in that
// order too. Each call builds a new vector.
std::vector<GlossaryEntry> whole_glossary() {
    std::vector<GlossaryEntry> all;
    for (const auto segment : {glossary_segment_1, glossary_segment_2, glossary_segment_3})
        all.insert(all.end(), segment.begin(), segment.end());
    return all;
}

TEST(Glossary, SegmentsHoldTheirEntriesInSearchOrder) {
    // The entry counts are the glossary's one guard against an entry left out.
    EXPECT_EQ(glossary_segment_1.size(), 306u);
    EXPECT_EQ(glossary_segment_2.size(), 266u);
    EXPECT_EQ(glossary_segment_3.size(), 256u);

    // Pinning both ends of each segment catches an entry added there or moved away. The order is
    // not alphabetical: luna opens the first segment although kupetting closes it.
    EXPECT_EQ(glossary_segment_1.front().word, "luna");
    EXPECT_EQ(glossary_segment_1.back().word, "kupetting");
    EXPECT_EQ(glossary_segment_2.front().word, "lapa");
    EXPECT_EQ(glossary_segment_2.back().word, "rozzes");
    EXPECT_EQ(glossary_segment_3.front().word, "sabog");
    EXPECT_EQ(glossary_segment_3.back().word, "zvooks");
}

// A key must have the form that a prepared text has when it reaches look_up. A capital in a key
// could never match lowercased text, and a space at either end would demand the same space from
// the reader.
TEST(Glossary, EveryWordIsAUniqueLowercaseKey) {
    std::set<std::string_view> seen;
    int empty_origins = 0;
    int with_space_hyphen_or_comma = 0;
    for (const GlossaryEntry& e : whole_glossary()) {
        // insert reports false in second when the word is already in the set, also when the
        // earlier one came from another segment.
        EXPECT_TRUE(seen.insert(e.word).second) << "twice: " << e.word;
        EXPECT_FALSE(e.word.empty());
        EXPECT_NE(e.word.front(), ' ') << e.word;
        EXPECT_NE(e.word.back(), ' ') << e.word;
        EXPECT_EQ(lowercase(e.word), e.word);
        EXPECT_FALSE(e.meaning.empty()) << e.word;
        // An origin may be empty, as for blubbed and skirk, so these are counted rather than
        // rejected; a meaning may not.
        if (e.origin.empty()) ++empty_origins;
        // clean_selection deletes these characters, so goober-muck becomes goobermuck and such a
        // key cannot survive a double-click unchanged. All other keys must come through untouched.
        // A word holding several of these characters counts once.
        if (e.word.find_first_of(" -,") != std::string_view::npos)
            ++with_space_hyphen_or_comma;
        else
            EXPECT_EQ(clean_selection(e.word), e.word) << "not found by a double-click";
    }
    EXPECT_EQ(empty_origins, 53);  // the one guard against an origin left out
    EXPECT_EQ(with_space_hyphen_or_comma, 86);  // and against a word kept from the check above
}

TEST(Glossary, TextsKeepTheirOddSpaces) {
    // These views are read after the loop has destroyed the vector it walked, so the words must
    // refer to text that the entries do not own.
    std::vector<std::string_view> two_space_meanings, space_first_origins, two_space_words;
    for (const GlossaryEntry& e : whole_glossary()) {
        if (e.meaning.ends_with("  ")) two_space_meanings.push_back(e.word);
        if (e.origin.starts_with(' ')) space_first_origins.push_back(e.word);
        if (e.word.find("  ") != std::string_view::npos) two_space_words.push_back(e.word);
    }
    EXPECT_EQ(two_space_meanings,
              (std::vector<std::string_view>{"had viddied", "has viddied", "have viddied"}));
    EXPECT_EQ(space_first_origins,
              (std::vector<std::string_view>{"with bog and all his angels",
                                             "with bog and all his angels and saints",
                                             "with bog and all his holy angels and saints"}));
    // Doubled spaces inside a key are significant: look_up does not collapse them, which is why
    // "goober - muck" is found and "goober  -  muck" is not.
    EXPECT_EQ(two_space_words,
              (std::vector<std::string_view>{"hen  -  korm", "hound  -  and  -  horny",
                                             "in  -  out in  -  out"}));
}

TEST(Glossary, WordListItemsAreGlossaryWords) {
    // Every item the word box offers can be looked up, bar two phrases that
    // the glossary holds only with "and saints".
    std::set<std::string> missing;
    // List items may carry capitals while the keys have none, hence the lowercase step. The set
    // owns its strings because item is gone after each turn, and it keeps an item missing from
    // several lists just once.
    for (const WordList& list : built_in_word_lists) {
        for (const std::string_view typed : items_of(list.text)) {
            const std::string item = lowercase(typed);
            if (look_up(item).meaning == "?") missing.insert(item);
        }
    }
    // Equality works both ways: a newly missing item fails here, and so does one of these two
    // phrases once the glossary can answer it.
    EXPECT_EQ(missing, (std::set<std::string>{"bog and all his holy angels",
                                              "with bog and all his holy angels"}));
}

struct LookupCase {
    std::string_view text;
    std::string_view meaning;
    std::string_view origin;
};

// Spelling variants can have answers of their own: "nuke - a - tron" has an origin and "nuke a
// tron" has none. The cases include both end words of the first two segments and the last word of
// the third, so the search has to reach across the segment borders.
TEST(GlossaryLookup, FindsWholeTextsThroughTheChain) {
    const LookupCase cases[] = {
        {"luna", "moon", "Invented term (lunar)"},
        {"kupetting", "buying", "Russian (kupit/to buy)"},
        {"droog", "friend", "Russian (droog/friend)"},
        {"dobby", "good", "Russian (dobry/good)"},
        {"chassos", "guards", "Russian (chasovoy/sentry)"},
        {"charles", "priest, chaplain", "Rhyming slang (Charlie Caplan)"},
        {"charlie", "priest, chaplain", "Rhyming slang (Charlie Caplan)"},
        {"charlies", "priests, chaplains", "Rhyming slang (Charlie Caplan)"},
        {"appy polly loggys", "apologies", "School boy speak"},
        {"appypolly loggies", "apologies", "School boy speak"},
        {"blub", "sob", "Invented term"},
        {"blubbed", "sobbed", ""},
        {"bog", "god", "Russian (Bog/God)"},
        {"bog and all his holy angels and saints", "heaven", "Russian (Bog/God), invented phrase"},
        {"goober - muck", "lipstick", "Russian (guba/lip) Invented phrase"},
        {"goober-muck", "lipstick", "Russian (guba/lip) Invented phrase"},
        {"goober muck", "lipstick", "Russian (guba/lip) Invented phrase"},
        {"hen  -  korm", "chickenfeed", "Invented slang (hen-corn)"},
        {"hen - korm", "chickenfeed", "Invented slang (hen-corn)"},
        {"hen-korm", "chickenfeed", "Invented slang (hen-corn)"},
        {"hen korm", "chickenfeed", "Invented slang (hen-corn)"},
        {"in out, in out", "sexual intercourse", "Invented slang (obvious)"},
        {"in  -  out in  -  out", "sexual intercourse", "Invented slang (obvious)"},
        {"crast", "rob, steal; robbery", "Russian (krast/steal)"},
        {"had viddied", "had seen  ", "Russian (vidyet/to see)"},
        {"have viddyed", "have seen", "Russian (vidyet/to see)"},
        {"kopat", "dig, groove (English idiom)", "Russian [kopat/to dig (a hole,ditch,etc.)]"},
        {"lapa", "paw", "Russian (lapa/paw)"},
        {"ookadeet", "leave", "Russian (ukhodit/to leave)"},
        {"nuke - a - tron", "microwave", "Invented phrase"},
        {"nuke a tron", "microwave", ""},
        {"panhandle", "erection", "Invented slang"},
        {"pooshka", "gun,cannon", "Russian (pushka/cannon)"},
        {"razdraz", "upset", "Russian razdrazhat/to irritate)"},
        {"plovnik", "nonsense", "Russian (plovnitsa/nonsense)"},
        {"rozzes", "cops, policemen", "Russian (rozha/ugly face, grimace)"},
        {"sabogs", "shoes", "Russian (sabog/a tall shoe)"},
        {"shvat", "take", "Russian (khvatat/to grab, snatch) ?"},
        {"shvatty", "taking", "Russian (khvatat/to grab, snatch)?"},
        {"skirk", "scratch", ""},
        {"with bog and all his angels", "in heaven", " Russian (Bog/God), invented phrase"},
        {"velkishs", "teens", "Russian (ending for numbers 11-19)"},
        {"silver like", "shiny", "Invented phrase"},
        {"zvook", "sound", "Russian (zvuk/sound)"},
        {"zvooks", "sounds", "Russian (zvuk/sound)"},
    };
    for (const auto& c : cases) {
        const GlossaryAnswer a = look_up(c.text);
        EXPECT_EQ(a.meaning, c.meaning) << c.text;
        EXPECT_EQ(a.origin, c.origin) << c.text;
    }
}

// A single extra space or a capital is enough to miss, and the empty text misses too.
TEST(GlossaryLookup, AnythingElseGetsTheNoMatchAnswer) {
    for (const std::string_view text :
         {"", "droog ", " droog", "zvooks ", "Droog", "goober  -  muck", "goobermuck", "silverlike",
          "nukeatron", "appy  polly loggies", "type in lower-case to auto-complete velkish."}) {
        const GlossaryAnswer a = look_up(text);
        // The question mark is what tells a miss from a hit; an empty origin also occurs with
        // words that are found.
        EXPECT_EQ(a.meaning, "?") << text;
        EXPECT_EQ(a.origin, "") << text;
    }
}

// Folding goes byte by byte and leaves bytes outside ASCII alone, so UTF-8 sequences stay intact.
// Spaces are kept as well.
TEST(GlossaryLookup, LowercasesOnlyAToZ) {
    EXPECT_EQ(lowercase("Droog"), "droog");
    EXPECT_EQ(lowercase("With Bog and all his angels"), "with bog and all his angels");
    EXPECT_EQ(lowercase("LAPA "), "lapa ");
    // The literal is split because B and C are hex digits and would otherwise be read as part of
    // the \x84 escape.
    EXPECT_EQ(lowercase("\xC3\x84"
                        "BC \xC3\xA9Z"),
              "\xC3\x84"
              "bc \xC3\xA9z");  // Ä and é stay
    EXPECT_EQ(lowercase("Type in lower-case to auto-complete Velkish."),
              "type in lower-case to auto-complete velkish.");
    // The explicit length 3 keeps the zero byte inside the view; the result must go on past it to
    // the b.
    EXPECT_EQ(lowercase(std::string_view("A\0B", 3)), std::string_view("a\0b", 3));

    EXPECT_EQ(look_up(lowercase("Lapa")).meaning, "paw");
    EXPECT_EQ(look_up(lowercase("Velkishs")).meaning, "teens");
    EXPECT_EQ(look_up(lowercase("With Bog and all his angels")).meaning, "in heaven");
}

struct CleanCase {
    std::string_view selected;
    std::string_view cleaned;
};

// Characters are removed wherever they stand, not just at the ends, so a word broken by a tab and
// a line break is joined again. Case, the marks $ < > _ and curly quotes stay.
TEST(DoubleClickLookup, CleansTheSelectionBeforeTheLookup) {
    const CleanCase cases[] = {
        {"(Horrorshow),", "Horrorshow"},
        {"  droog  ", "droog"},
        {"appy polly loggies", "appypollyloggies"},
        {"goober-muck", "goobermuck"},
        {"|sharp|", "sharp"},
        {"dr\too\r\ng", "droog"},
        {"\"vred\"?!", "vred"},
        {"", ""},
        {"  .,;:  ", ""},
        {"\n\r\t .?()\"'!@#%^&*+=/\\[]{}:;`~,-|", ""},
        {"a$b<c>d_e", "a$b<c>d_e"},
        {"\xE2\x80\x9C"
         "droog"
         "\xE2\x80\x9D",
         "\xE2\x80\x9C"
         "droog"
         "\xE2\x80\x9D"},
    };
    for (const auto& c : cases) EXPECT_EQ(clean_selection(c.selected), c.cleaned) << c.selected;

    EXPECT_EQ(look_up(lowercase(clean_selection("(Horrorshow),"))).meaning, "good");
    EXPECT_EQ(look_up(lowercase(clean_selection("(Horrorshow),"))).origin,
              "Russian (khorosho/good)");
    // Cleaning joins the three words into appypollyloggies, which the glossary can answer. The
    // answer is read after the temporary strings are gone, so it must not refer to the text passed
    // in.
    const GlossaryAnswer appy = look_up(lowercase(clean_selection("appy polly loggies")));
    EXPECT_EQ(appy.meaning, "apologies");
    EXPECT_EQ(appy.origin, "School boy speak");
    // goobermuck has no entry, so this phrase is lost by cleaning, whereas pan-handle turns into
    // the key panhandle.
    EXPECT_EQ(look_up(lowercase(clean_selection("goober-muck"))).meaning, "?");
    EXPECT_EQ(look_up(lowercase(clean_selection("pan-handle"))).meaning, "erection");
}

}  // namespace
