/*
 * Tests the translation pipeline from its smallest part up to the whole: text replacement, the
 * punctuation and article passes, the order of the phrase passes, then translate() itself. Most
 * tests walk a table of inputs and compare results byte for byte, spaces included, because the
 * finds carry their own spaces and one lost space changes what a later pass matches. The
 * translate() tests listen in through an Observer and a name-giving callback, so they check the
 * order of the steps as well as the final text. Each test builds its own buffers and recorders,
 * and no result carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "narrator.hpp"
#include "phrases/articles.hpp"
#include "phrases/punct.hpp"
#include "text/indexed_text.hpp"
#include "text/replace.hpp"
#include "translation/observer.hpp"
#include "translation/pass_order.hpp"
#include "translation/translate.hpp"

using namespace velkish;

namespace {

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* repl;
    const char* expected;
};

// replace_all and the indexed buffer's replace_all on the same cases.
TEST(ReplaceAll, EveryFormFollowsLeftToRightNonOverlappingRule) {
    // A match uses up its closing space. In " horn horn horn " the first match takes bytes 0 to 5,
    // so the second "horn" has no space left in front and is passed over, and the third matches: "
    // cry horn cry ". Replaced text is not searched again, or " red red blood " would grow without
    // end.
    const ReplaceCase cases[] = {
        {" horn horn horn ", " horn ", " cry ", " cry horn cry "},
        {" horn horn ", " horn ", " cry ", " cry horn "},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {" blood blood ", " blood ", " red red blood ", " red red blood blood "},
        {"nothing here", "xyz", "q", "nothing here"},
        {"ends with key", "key", "KEY", "ends with KEY"},
        {"a|b|c", "|", "", "abc"},
        {"", "x", "y", ""},
        {" Horn ", " horn ", " cry ", " Horn "},
        // An empty find changes nothing; the first of these replaces with
        // nothing, so that a form that loops on it does not also eat memory.
        {"abc", "", "", "abc"},
        {"abc", "", "zz", "abc"},
        {"", "", "zz", ""},
    };
    for (const auto& c : cases) {
        std::string in_place = c.text;
        const bool changed = replace_all(in_place, c.find, c.repl);
        EXPECT_EQ(in_place, c.expected) << c.text << " / " << c.find;
        // The return value must say whether the text changed. This comparison suits the table
        // because no case replaces a find with itself; there the text would stay equal and this
        // line would demand false.
        EXPECT_EQ(changed, in_place != c.text) << c.text << " / " << c.find;
        IndexedText indexed(c.text);
        indexed.replace_all(c.find, c.repl);
        EXPECT_EQ(indexed.str(), c.expected) << c.text << " / " << c.find;
    }
}

TEST(ReplaceAll, HasNoLengthBound) {
    std::string plain(32767, 'x');
    EXPECT_FALSE(replace_all(plain, "y", "z"));
    EXPECT_EQ(plain, std::string(32767, 'x'));

    // Neighbours share a space, so only every second of the 20,000 words is replaced: 10,000
    // matches, each growing from 6 to 8 bytes, take the text from 100,001 to 120,001 bytes.
    std::string big;
    for (int i = 0; i < 20000; ++i) big += " horn";
    big += ' ';
    const std::size_t before = big.size();
    EXPECT_TRUE(replace_all(big, " horn ", " crying "));
    EXPECT_EQ(big.size(), before + 10000 * 2);
    EXPECT_EQ(big.substr(0, 18), " crying horn cryin");
}

// Runs pass_punct, shows the spaced text to `spaced`, then pass_ditch_literal.
std::string round_trip(const std::string& text, std::string* spaced = nullptr) {
    std::string buffer = text;
    apply_pass(buffer, pass_punct);
    // The copy has to be taken between the two passes, as the second one removes the spaces again
    // from the same buffer.
    if (spaced) *spaced = buffer;
    apply_pass(buffer, pass_ditch_literal);
    return buffer;
}

TEST(Punctuation, SpacesMarksAndTakesExactlyThoseSpacesOut) {
    // The one guard against a pair added for a character that no case below holds.
    EXPECT_EQ(pass_punct.pairs.size(), 31u);
    EXPECT_EQ(pass_ditch_literal.pairs.size(), 32u);

    // A full stop gets two spaces on each side, so neighbouring stops in "a...b" end up four
    // apart. A carriage return gets a space only in front and a line feed only behind, which keeps
    // "\r\n" together.
    struct {
        const char* text;
        const char* spaced;
    } cases[] = {
        {"a,b", "a , b"},
        {"a , b", "a  ,  b"},
        {" end. ", " end  .   "},
        {" one \r\n two ", " one  \r\n  two "},
        {"$5 x_y <a>", "$5 x_y <a>"},
        {"a...b", "a  .    .    .  b"},
        {"hen-korm", "hen - korm"},
        {"\tx", " \t x"},
    };
    for (const auto& c : cases) {
        std::string spaced;
        // This call also fills `spaced`, so it must come before the check of the spaced form.
        EXPECT_EQ(round_trip(c.text, &spaced), c.text);
        EXPECT_EQ(spaced, c.spaced) << c.text;
    }
}

TEST(Punctuation, DeletesEveryBarAndKeepsBarredWordsGlued) {
    // The first pass leaves bars alone, so in " |sharp| " a find of " sharp " cannot match while
    // the bars stand. Only the bar itself is deleted later: "a | b" keeps both of its spaces.
    std::string spaced;
    EXPECT_EQ(round_trip(" |sharp| ", &spaced), " sharp ");
    EXPECT_EQ(spaced, " |sharp| ");
    EXPECT_EQ(round_trip("x|y"), "xy");
    EXPECT_EQ(round_trip("a | b"), "a  b");
}

std::string articles(std::string text) {
    article_passes(text);
    return text;
}

// The lowercase finds need a space before the article, so one at the start of the text, after a
// line feed or after "(" stays as it is. The capital finds need none, hence "USAn". In "A a a
// apple" the match " a a" uses up the last article as its next letter, so that article is not
// matched itself.
TEST(Articles, FollowTheNextLetterOnly) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"I saw a owl and an bird.", "I saw an owl and a bird."},
        {"A apple, An pear and A Orange.", "An apple, A pear and An Orange."},
        {"We waited an hour for a umbrella.", "We waited a hour for an umbrella."},
        {"He met an European and a one-eyed man.", "He met an European and an one-eyed man."},
        {"He bought a yacht, an yak and a X-ray.", "He bought a yacht, a yak and a X-ray."},
        {"USA and Canada", "USAn and Canada"},
        {"THE USA AND", "THE USAn AND"},
        {"a apple at the start", "a apple at the start"},
        {"x\na owl", "x\na owl"},
        {"(a owl)", "(a owl)"},
        {"It is a 8 and an 11.", "It is a 8 and an 11."},
        {"She had a Apple and an Banana", "She had a Apple and an Banana"},
        {"A a a apple", "An an a apple"},
        {"An an a apple", "An an an apple"},
    };
    for (const auto& c : cases) EXPECT_EQ(articles(c.in), c.out) << c.in;
    // Each letter needs its pair: the one guard against a pair for anything else.
    for (const PhrasePass* p : {&Pass_a_an_low, &Pass_a_an_mid, &Pass_a_an_cap})
        EXPECT_EQ(p->pairs.size(), 26u) << p->name;
}

TEST(PassOrder, WalksTheFiftySixPassesOfEachDirection) {
    // 28 groups with two passes each make the 56. The order of the names is the order of running.
    const char* groups[] = {"extra", "a", "b", "c", "d", "e", "f", "g", "h", "i",
                            "j",     "k", "l", "m", "n", "o", "p", "q", "r", "s_1",
                            "s_2",   "t", "u", "v", "w", "x", "y", "z"};
    for (auto [direction, suffix] : {std::pair{Direction::VelkishToEnglish, "n"},
                                     std::pair{Direction::EnglishToVelkish, "e"}}) {
        std::vector<std::string> expected;
        for (std::string g : groups) {
            // The extra group runs its capitalised pass first; the letter groups run the lowercase
            // one first.
            const bool extra = g == "extra";
            expected.push_back("Pass_" + g + (extra ? "_cap_" : "_low_") + suffix);
            expected.push_back("Pass_" + g + (extra ? "_low_" : "_cap_") + suffix);
        }
        std::vector<std::string> names;
        std::vector<std::pair<std::string, int>> checkpoints;
        for (const PassStep& step : pass_order(direction)) {
            names.emplace_back(step.pass->name);
            // Zero means that no lamps are reported after this pass.
            if (step.lamps_after) checkpoints.emplace_back(step.pass->name, step.lamps_after);
        }
        EXPECT_EQ(names, expected);
        const std::string s = suffix;
        const std::vector<std::pair<std::string, int>> lamps = {
            {"Pass_e_cap_" + s, 1}, {"Pass_o_cap_" + s, 3}, {"Pass_t_cap_" + s, 4}};
        EXPECT_EQ(checkpoints, lamps);
    }
}

// Records what a translation reports, one line an event.
struct Recorder : Observer {
    std::vector<std::string> events;
    void step(Step step, std::string_view text) override {
        // Indexed by the value of Step, so the names must stay in the order of that enum and cover
        // each value reported.
        static const char* const names[] = {"trimmed input", "padded",  "spaced",  "alex",
                                            "driver",        "trimmed", "articles"};
        events.push_back(std::string(names[static_cast<int>(step)]) + " \"" +
                         std::string(text) + "\"");
    }
    void hourglass(bool on) override { events.push_back(on ? "busy" : "idle"); }
    void lamps_lit(int count) override { events.push_back("lamps " + std::to_string(count)); }
    // The callback holds a pointer to this Recorder, which must outlive it. Writing "asked" into
    // the same list shows where the question falls among the other events.
    AskName ask() {
        return [this](std::string_view, std::string_view) {
            events.push_back("asked");
            return std::string("Pete");
        };
    }
};

// The whole flow, step by step, as the window shows it, through each
// direction's driver with its pointer and lamp checkpoints.
TEST(Translate, ReportsEveryStepInOrder) {
    // Emulation is switched on here, yet no "asked" or "alex" event may appear: in this direction
    // it has no effect.
    Recorder plain;
    EXPECT_EQ(translate("  I saw a owl ", Direction::VelkishToEnglish, true, plain.ask(), plain),
              "I saw an owl");
    EXPECT_EQ(plain.events, (std::vector<std::string>{
                                "trimmed input \"I saw a owl\"", "padded \" I saw a owl \"",
                                "busy", "lamps 1", "lamps 3", "lamps 4", "lamps 5", "idle",
                                "driver \" I saw a owl \"", "trimmed \"I saw a owl\"",
                                "articles \"I saw an owl\""}));

    Recorder alex;
    EXPECT_EQ(translate(" I had money. ", Direction::EnglishToVelkish, true, alex.ask(), alex),
              "There was me, that is Pete, and I had cutter.");
    // The question comes after the marks are spaced, and the pointer goes idle before the driver
    // makes it busy again. The name travels in bars, which shield it from the phrase table and are
    // gone in the driver's result.
    EXPECT_EQ(alex.events,
              (std::vector<std::string>{
                  "trimmed input \"I had money.\"", "padded \" I had money. \"", "busy",
                  "spaced \" I had money  .   \"", "asked", "idle",
                  "alex \"There was me, that is |Pete|, and I had money  .   \"", "busy",
                  "lamps 1", "lamps 3", "lamps 4", "lamps 5", "idle",
                  "driver \"There was me, that is Pete, and I had cutter. \"",
                  "trimmed \"There was me, that is Pete, and I had cutter.\"",
                  "articles \"There was me, that is Pete, and I had cutter.\""}));
}

TEST(Translate, TrimsPadsAndRepairsArticles) {
    struct {
        const char* in;
        Direction direction;
        const char* out;
    } cases[] = {
        {"  He bought a yacht, an yak and a X-ray.  ", Direction::VelkishToEnglish,
         "He bought a yacht, a yak and a X-ray."},
        {"a , b", Direction::EnglishToVelkish, "a , b"},
        {"   ", Direction::VelkishToEnglish, ""},
        {"\tline one\r\nline two\n", Direction::VelkishToEnglish, "\tline one\r\nline two\n"},
        {"I want |a| owl", Direction::VelkishToEnglish, "I want an owl"},
        {"|sharp|", Direction::EnglishToVelkish, "sharp"},
    };
    for (const auto& c : cases) EXPECT_EQ(translate(c.in, c.direction), c.out) << c.in;
}

TEST(Translate, TrimsSpacesBeforeAlexEmulationLooksForThePronoun) {
    struct {
        const char* in;
        bool asked;
        const char* out;
    } cases[] = {
        {"  I saw it", true, "There was me, that is Pete, and I viddied it"},
        {"   I saw it  ", true, "There was me, that is Pete, and I viddied it"},
        {"\tI saw it", false, "\tI viddied it"},  // a tab is not trimmed
    };
    for (const auto& c : cases) {
        Speaker speaker("Pete");
        EXPECT_EQ(translate(c.in, Direction::EnglishToVelkish, true, speaker.ask()), c.out) << c.in;
        // Gives a list of one text or an empty list, so the checks below also fail if the question
        // is asked twice.
        const auto asked = [&](const char* text) {
            return c.asked ? std::vector<std::string>{text} : std::vector<std::string>{};
        };
        EXPECT_EQ(speaker.titles, asked("Please enter a name.")) << c.in;
        EXPECT_EQ(speaker.prompts, asked(prompt_i)) << c.in;
    }
}

TEST(Translate, PassesAnyBytesThroughUnharmed) {
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The 11 takes in the literal's ten bytes and its closing zero.
    std::string hostile("a\0b\x01\x7f\r\n\t\xff\xfe", 11);
    hostile += "caf\xc3\xa9 na\xc3\xafve \xe2\x80\x8f \xf0\x9f\x98\x80 e\xcc\x81";
    for (Direction d : {Direction::VelkishToEnglish, Direction::EnglishToVelkish})
        EXPECT_EQ(translate(hostile, d), hostile);
    EXPECT_EQ(translate(std::string(100000, 'x'), Direction::EnglishToVelkish),
              std::string(100000, 'x'));
}

}  // namespace
