// Whole English-to-Velkish translations with Alex emulation on, through the
// narrator pairs of all four replace functions and the phrase table after them.

#include <gtest/gtest.h>

#include <string>

#include "narrator.hpp"
#include "translation/translate.hpp"

using namespace velkish;

namespace {

struct NarrationCase {
    std::string input;
    const char* name;
    const char* pronoun;  // quoted in the prompt; nullptr: no prompt
    std::string expected;
};

TEST(Narration, WholeTranslationsThroughTheNarratorPairs) {
    const NarrationCase cases[] = {
        // Spellings, the narrator's words, and a typed double space before "red blood".
        {"I colored the Program on tv and  red blood on a young girl with her Parole Officer.",
         "Pete", "'I'",
         "There was me, that is Pete, and I coloured the Programme on telly and  red red krovvy on "
         "a youngish devotchka with her Post-Corrective Adviser."},
        // Alex emulation has spaced the marks, so the driver does not space them again.
        {"qz,qz. (zq)", "Al", nullptr, "qz,qz. (zq)"},
        // "red blood" right after a spaced mark keeps the space behind the mark.
        {"It was blood, red blood. Then red blood!", "Al", nullptr,
         "It was krovvy, red red krovvy. Then red krovvy!"},
        {"Offenses and colors of programs: the stethoscope, young girls and parole officers.",
         "Al", nullptr,
         "Offences and colours of programmes: the stetho, youngish devotchkas and "
         "Post-Corrective Advisers."},
        // Every occurrence: shielded, repeated and drawn-out words; the second "ringing"
        // pair takes the second of two equal words.
        {"My Joy is upset: hot babes on television say hi, super and excellent, and the "
         "ringing ringing, then he coughed and swish.",
         "Dim", "'My'",
         "There was me, that is Dim, and my Joy Joy Joy Joy is very very razdraz: pretty bits of "
         "sharp on telly govoreet hi hi hi, real dobby and real dobby, and the ringringringing "
         "ittying brrrrr brrrrr brrrrr, then he coughed kashl kashl kashl and swishhhh."},
        // Every fifth occurrence; the four before it go on to the phrase table.
        {"The boys, boys, boys, boys and boys knock, knock, knock, knock, knock with Al, with Bo, "
         "with Cy, with Di and with Ed: blood, blood, blood, blood, blood.",
         "Al", nullptr,
         "The malchicks, malchicks, malchicks, malchicks and malchickiwicks clop, clop, clop, "
         "clop, knockiknockiknock with Al, with Bo, with Cy, with Di and with like Ed: krovvy, "
         "krovvy, krovvy, krovvy, red red krovvy."},
        // From position 400 on, once: the 23rd full stop (at 401), the next " me " and the
        // closing "Well ,".
        {"Me? " + repeat("Tom saw me. ", 40) + "Well, bye.", "Al", "'Me'",
         "There was me, that is Al, and I? " + repeat("Tom viddied me. ", 22) +
             "Tom viddied me, O my brothers.   Tom viddied Your Humble Narrator. " +
             repeat("Tom viddied me. ", 16) + "Welly welly welly welly well,  bye."},
    };
    for (const NarrationCase& c : cases) {
        Speaker speaker(c.name);
        EXPECT_EQ(translate(c.input, Direction::EnglishToVelkish, true, speaker.ask()), c.expected)
            << c.input;
        ASSERT_EQ(speaker.prompts.size(), c.pronoun ? 1u : 0u) << c.input;
        if (c.pronoun) {
            EXPECT_TRUE(speaker.prompts[0].starts_with(std::string("At the beginning, ") +
                                                       c.pronoun + " is used."))
                << speaker.prompts[0];
        }
    }
}

}  // namespace
