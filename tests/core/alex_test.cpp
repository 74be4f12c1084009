/*
 * Checks the 'Alex' emulation from its parts up to whole translations: first the four replacement
 * rules on small texts, then the groups that assign a rule to each set of pairs, then alex_emu
 * itself. The emulation tests send a typed text through emulate, with a Speaker standing in for
 * the user who is asked for a name, and compare the exact working buffer, spaces and bars
 * included. Some go on to the pass that takes the bars out, or to translate, to check what the
 * user finally reads.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "alex/alex.hpp"
#include "alex/narrator_pairs.hpp"
#include "alex/replace_variants.hpp"
#include "narrator.hpp"
#include "phrases/punct.hpp"
#include "text/pass.hpp"
#include "text/replace.hpp"
#include "text/trim.hpp"
#include "translation/translate.hpp"

using namespace velkish;

namespace {

// The pieces one after another.
std::string cat(std::initializer_list<std::string_view> pieces) {
    // The result owns its text, because the pieces may be views into temporaries such as
    // repeat(...), which last just until the caller's full expression ends.
    std::string out;
    for (std::string_view piece : pieces) out += piece;
    return out;
}

// Whatever follows this prefix starts at position 400, counted from 1, the first place where
// replace_from_400_one_per_5000 may act.
const std::string dots_399 = repeat(".", 399);
const std::string e_acute = "\xc3\xa9";  // one character, two bytes

// One row of the table: `replace` is run on a copy of `text` and has to leave `expected`. There is
// no field for the returned flag, which is worked out from whether those two differ.
struct VariantCase {
    const char* name;
    Replacer replace;
    std::string text;
    std::string find;
    std::string repl;
    std::string expected;
};

TEST(ReplaceVariants, ReplaceOnlyTheirOccurrences) {
    // The rows agree with this rule: the first occurrence is replaced if its position, counted
    // from 1, is not beyond the length of the new text. In " a b " the find " b " is at 3 and "X"
    // has length 1, so nothing happens. Both numbers count characters, not bytes: after one
    // e_acute "ab" is at 2, which "XY" just reaches, while "X" at 4 is beyond two e_acute, though
    // these take four bytes.
    const Replacer one = replace_first_near_start;
    // The search goes on behind the inserted text and does not look into it. A growing replacement
    // such as " blood " to " red red blood " therefore comes to an end, and neighbours that share
    // a space are hit every other time.
    const Replacer two = replace_all;
    // Counts the matches from left to right and replaces the 5th, 10th and so on: of twelve x the
    // 5th and 10th change, of four none does.
    const Replacer three = replace_every_fifth;
    // A match has to start at 400 or later; one that starts at 399 stays, even if it reaches 400.
    // After a replacement the next 5000 characters are passed over, counted in the text as already
    // changed: "Z" at 400 and 5000 dots put the next "ab" at 5401, which is taken, while 4999 dots
    // put it at 5400, which is not.
    const Replacer four = replace_from_400_one_per_5000;
    const std::string opening = "There was me, that is |the speaker|, and I ";
    // Nine words with single spaces between them, so a match uses up the space that its neighbour
    // needs. The matches are words 1, 3, 5, 7 and 9, and the fifth match is the ninth word.
    const std::string nine_with = " with with with with with with with with with ";
    const VariantCase cases[] = {
        {"1 at the start", one, " I said I ", " I ", opening, opening + "said I "},
        {"1 behind the bound", one, " a b ", " b ", "X", " a b "},
        {"1 first only", one, "abab", "ab", "Z", "Zab"},
        {"1 empty new text", one, " I said ", " I ", "", " I said "},
        {"1 absent", one, " you ", " I ", "There", " you "},
        {"1 position in characters", one, e_acute + "ab", "ab", "XY", e_acute + "XY"},
        {"1 new length in characters", one, "abcX", "X", e_acute + e_acute, "abcX"},

        {"2 adjacent repeats", two, " horn horn horn ", " horn ", " cry ", " cry horn cry "},
        {"2 growing", two, " blood blood ", " blood ", " red red blood ",
         " red red blood blood "},

        {"3 twelve", three, "xxxxxxxxxxxx", "x", "Y", "xxxxYxxxxYxx"},
        {"3 ten", three, "xxxxxxxxxx", "x", "Y", "xxxxYxxxxY"},
        {"3 three", three, "xxx", "x", "Y", "xxx"},
        {"3 four", three, "xxxx", "x", "Y", "xxxx"},
        {"3 five with", three, " a with b with c with d with e with f ", " with ", " with like ",
         " a with b with c with d with e with like f "},
        {"3 four with", three, " a with b with c with d with e ", " with ", " with like ",
         " a with b with c with d with e "},
        {"3 nine adjacent with", three, nine_with, " with ", " with like ",
         " with with with with with with with with with like "},
        {"3 overlaps not counted", three, "aaaaaaaaaa", "aa", "b", "aaaaaaaab"},

        {"4 399 characters", four, repeat(".", 397) + "ab", "ab", "Z", repeat(".", 397) + "ab"},
        {"4 at 399", four, repeat(".", 398) + "ab.", "ab", "Z", repeat(".", 398) + "ab."},
        {"4 at 400", four, dots_399 + "ab", "ab", "Z", dots_399 + "Z"},
        {"4 at 5401, not at 5405", four,
         dots_399 + "ab" + repeat(".", 5000) + "ab..." + "ab", "ab", "Z",
         dots_399 + "Z" + repeat(".", 5000) + "Z..." + "ab"},
        {"4 inside the stretch", four, dots_399 + "ab" + repeat(".", 4999) + "ab", "ab", "Z",
         dots_399 + "Z" + repeat(".", 4999) + "ab"},
        {"4 at 400 in characters", four, repeat(e_acute, 399) + "ab", "ab", "Z",
         repeat(e_acute, 399) + "Z"},
        {"4 at 399 in characters", four, repeat(e_acute, 398) + "ab", "ab", "Z",
         repeat(e_acute, 398) + "ab"},
        {"4 stretch in characters", four,
         dots_399 + "ab" + repeat(e_acute, 4999) + "ab" + repeat(e_acute, 5000) + "ab", "ab", "Z",
         dots_399 + "Z" + repeat(e_acute, 4999) + "ab" + repeat(e_acute, 5000) + "Z"},
        {"4 no 16-bit bound", four, dots_399 + repeat(cat({"ab", repeat(".", 5000)}), 14), "ab",
         "Z", dots_399 + repeat(cat({"Z", repeat(".", 5000)}), 14)},
        {"4 empty text", four, "", "ab", "Z", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        const bool replaced = c.replace(text, c.find, c.repl);
        EXPECT_EQ(text, c.expected) << c.name;
        // The flag has to be true exactly when the text changed. A row whose replacement gave back
        // the same text would thus expect false.
        EXPECT_EQ(replaced, c.expected != c.text) << c.name;
    }

    // An empty find would match at every position, so each of the four rules has to refuse it,
    // report false and leave the text alone.
    for (const Replacer replace : {one, two, three, four}) {
        std::string text = "abc";
        EXPECT_FALSE(replace(text, "", "zz"));
        EXPECT_EQ(text, "abc");
    }
}

TEST(NarratorPairs, FourGroupsOf119Pairs) {
    // Ends the test here if the number differs, since the lines below index groups 0 to 3.
    ASSERT_EQ(narrator_groups.size(), 4u);
    // Comparing the function addresses pins the order of the groups as well as the rule each one
    // uses.
    EXPECT_EQ(narrator_groups[0].replace, &replace_all);
    EXPECT_EQ(narrator_groups[1].replace, &replace_all);
    EXPECT_EQ(narrator_groups[2].replace, &replace_every_fifth);
    EXPECT_EQ(narrator_groups[3].replace, &replace_from_400_one_per_5000);
    // The narrator pairs' one guard against a pair left out or doubled.
    EXPECT_EQ(narrator_groups[0].pairs.size(), 54u);
    // The sizes 54, 49, 11 and 5 add up to the 119 in the test's name; adding a pair means
    // changing its group's count and that name.
    EXPECT_EQ(narrator_groups[1].pairs.size(), 49u);
    EXPECT_EQ(narrator_groups[2].pairs.size(), 11u);
    EXPECT_EQ(narrator_groups[3].pairs.size(), 5u);
}

// The working buffer after alex_emu, for a text as the user typed it.
std::string emulate(std::string_view input, Speaker& speaker) {
    // In the expected buffers a text without the opening has a space at both ends, so that its
    // first and last words can match finds like " with ".
    std::string buffer = pad(trim_spaces(input));
    // The speaker comes in by reference, so the caller can read afterwards which prompts were
    // shown.
    alex_emu(buffer, speaker.ask());
    return buffer;
}

// The opening needs "I", "My" or "Me" as the first word, in exactly this case: "i went", "MY dog",
// "Myself", a leading line break and a later "I" all go without it and without a prompt. The last
// two rows show the every-fifth rule inside the emulation: five "with" make the fifth "with like",
// four stay as they are.
TEST(AlexEmu, OpensWithTheSpeakerAndRewritesTheNarration) {
    struct {
        const char* input;
        const char* name;
        const char* prompt;  // nullptr: no prompt is shown
        const char* buffer;
    } cases[] = {
        {"I saw a young girl on tv", "Pete", prompt_i,
         "There was me, that is |Pete|, and I saw a youngish girl on telly "},
        {"My parole officer is real good", "Dim", prompt_my,
         "There was me, that is |Dim|, and my Post - Corrective Adviser is real real good "},
        {"I'm here", "Sam", prompt_i, "There was me, that is |Sam|, and I ' m here "},
        {"Me and my droogs", "Georgie", prompt_me,
         "There was me, that is |Georgie|, and I and my droogs "},
        {"I, for one", "Al", prompt_i, "There was me, that is |Al|, and I ,  for one "},
        {"I", "Al", prompt_i, "There was me, that is |Al|, and I "},
        {"It is I", "Al", nullptr, " It is I "},
        {"i went", "Al", nullptr, " i went "},
        {"Myself", "Al", nullptr, " Myself "},
        {"MY dog", "Al", nullptr, " MY dog "},
        {"\nI am", "Al", nullptr, " \n I am "},
        {"The Joy is here", "Al", nullptr, " The |Joy| |Joy| |Joy| |Joy| is here "},
        {"he is upset", "Al", nullptr, " he is very very upset "},
        {"ringing ringing bells", "Al", nullptr,
         " ringringringing going brrrrr brrrrr brrrrr bells "},
        {"good, super and excellent", "Al", nullptr,
         " real good ,  real good and real good "},
        {"The blood. red blood", "Al", nullptr, " The blood  .   red red blood "},
        {"we with you with him with her with them with us", "Al", nullptr,
         " we with you with him with her with them with like us "},
        {"we with you with him with her with them", "Al", nullptr,
         " we with you with him with her with them "},
    };
    for (const auto& c : cases) {
        // A new Speaker for each row, so that the prompts counted below belong to this row alone.
        Speaker speaker(c.name);
        EXPECT_EQ(emulate(c.input, speaker), c.buffer) << c.input;
        // Has to be an ASSERT, because titles[0] and prompts[0] are read next and would not exist
        // without a prompt.
        ASSERT_EQ(speaker.prompts.size(), c.prompt ? 1u : 0u) << c.input;
        if (c.prompt) {
            EXPECT_EQ(speaker.titles[0], "Please enter a name.");
            EXPECT_EQ(speaker.prompts[0], c.prompt) << c.input;
        }
    }
}

// The name goes into the opening between bars, without the spaces and tabs at
// its ends; in the translation the bars are deleted and the spaces around marks
// taken out, as anywhere in the text.
TEST(AlexEmu, TakesAnyNameAsTyped) {
    // The name "|" shows both stages: the buffer holds three bars, and once they are deleted the
    // comma is left with a space on either side, which are both taken out, giving "is,and". In
    // "a\nb\tc\r" the final \r stays, as it is neither a space nor a tab. "I I I" checks that an
    // "I" inside the name does not bring a second opening.
    const struct {
        const char* name;
        const char* buffer;       // after alex_emu
        const char* translation;  // of the whole text
    } cases[] = {
        {"Pe|te", "There was me, that is |Pe|te|, and I like it ",
         "There was me, that is Pete, and I like it"},
        {"|", "There was me, that is |||, and I like it ", "There was me, that is,and I like it"},
        {"Dr. Who, Jr.", "There was me, that is |Dr. Who, Jr.|, and I like it ",
         "There was me, that is Dr. Who, Jr., and I like it"},
        {"Zo\xc3\xab \xe5\xa4\xaa\xe9\x83\x8e",
         "There was me, that is |Zo\xc3\xab \xe5\xa4\xaa\xe9\x83\x8e|, and I like it ",
         "There was me, that is Zo\xc3\xab \xe5\xa4\xaa\xe9\x83\x8e, and I like it"},
        {" Al ", "There was me, that is |Al|, and I like it ",
         "There was me, that is Al, and I like it"},
        {"Bob ", "There was me, that is |Bob|, and I like it ",
         "There was me, that is Bob, and I like it"},
        {"  Al  ", "There was me, that is |Al|, and I like it ",
         "There was me, that is Al, and I like it"},
        {"\t Jo Jo\t", "There was me, that is |Jo Jo|, and I like it ",
         "There was me, that is Jo Jo, and I like it"},
        {"a\nb\tc\r", "There was me, that is |a\nb\tc\r|, and I like it ",
         "There was me, that is a\nb\tc\r, and I like it"},
        {"I I I", "There was me, that is |I I I|, and I like it ",
         "There was me, that is I I I, and I like it"},
    };
    for (const auto& c : cases) {
        Speaker speaker(c.name);
        EXPECT_EQ(emulate("I like it", speaker), c.buffer) << c.name;
        // The same speaker is asked a second time here and gives the same name again; the working
        // buffer and the full translation are checked separately.
        EXPECT_EQ(translate("I like it", Direction::EnglishToVelkish, true, speaker.ask()),
                  c.translation)
            << c.name;
    }
    // Inner words of a name are rewritten like any others; only its ends are shielded.
    Speaker several_words("Big Joy Boy");
    // "Joy" has spaces on both sides and is rewritten, whereas "Big" and "Boy" each touch a bar.
    EXPECT_EQ(emulate("I", several_words),
              "There was me, that is |Big |Joy| |Joy| |Joy| |Joy| Boy|, and I ");
    Speaker long_name(std::string(100000, 'n'));
    // The opening without a name, "There was me, that is ||, and I ", has 32 characters, so the
    // name of 100000 must have come through uncut.
    EXPECT_EQ(emulate("Me", long_name).size(), 100000 + 32u);
}

// A name of only spaces and tabs is no name.
TEST(AlexEmu, WithoutANameTheOpeningKeepsItsSpacing) {
    for (const char* blank : {"", " ", "   ", "\t", " \t "}) {
        Speaker nobody(blank);
        std::string buffer = emulate("I like it", nobody);
        // Without a name the bars and the space before the comma are missing as well, so the pass
        // applied next finds nothing to change.
        EXPECT_EQ(buffer, "There was me, that is, and I like it ") << '"' << blank << '"';
        apply_pass(buffer, pass_ditch_literal);
        EXPECT_EQ(buffer, "There was me, that is, and I like it ") << '"' << blank << '"';
        Speaker nobody_my(blank);
        EXPECT_EQ(emulate("My dog", nobody_my), "There was me, that is, and my dog ");
        Speaker nobody_too(blank);
        EXPECT_EQ(translate("I too", Direction::EnglishToVelkish, true, nobody_too.ask()),
                  "There was me, that is, and I too")
            << '"' << blank << '"';
    }
}

// Each sentence takes 17 characters in the buffer. The leading space and 23 sentences fill
// positions 1 to 392, so the 24th starts at 393 and its full stop, with the spaces around it, is
// the first to lie beyond 400. The 16 sentences after it come to 272 characters, well within the
// 5000 passed over, hence a single address.
TEST(AlexEmu, AddressesTheBrothersOnceFromPosition400) {
    Speaker speaker("Al");
    const std::string sentence = "Hello there  .   ";
    const std::string addressed = "Hello there |,|  O my |brothers|.   ";
    const std::string buffer = emulate(repeat("Hello there. ", 40), speaker);
    EXPECT_EQ(buffer, cat({" ", repeat(sentence, 23), addressed, repeat(sentence, 16)}));

    std::string ditched = buffer;
    apply_pass(ditched, pass_ditch_literal);
    // The full stop after "brothers" follows a bar and not a space, and keeps its three spaces,
    // while those of the other sentences end up with one.
    EXPECT_EQ(ditched, cat({" ", repeat("Hello there. ", 23), "Hello there, O my brothers.   ",
                            repeat("Hello there. ", 16)}));

    // With 23 sentences the buffer ends at 392, short of position 400, so no address is put in.
    Speaker short_text("Al");
    EXPECT_EQ(emulate(repeat("Hello there. ", 23), short_text), cat({" ", repeat(sentence, 23)}));
}

}  // namespace
