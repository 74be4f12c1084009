// Whole Velkish-to-English translations whose outcome is decided by the order
// of the phrase passes and of their pairs: phrases taken before their words,
// adjacent equal words, capitalised finds, spaced marks, words shielded by
// bars and the article repair that runs after the table.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "translation_cases.hpp"

using namespace velkish;

namespace {

TEST(VelkishEnglish, PhraseIsTakenBeforeItsWords) {
    expect_translations(Direction::VelkishToEnglish, {
        // The extra group takes the with-Bog phrases before b takes Bog.
        {"I swear with bog and all his angels", "I swear in Heaven"},
        {"I swear with Bog and all his angels", "I swear with Heaven"},
        {"Bog and all his angels and saints", "Heaven and saints"},
        {"I swear with Bog And All His Holy Angels And Saints", "I swear in Heaven And Saints"},
        // Perfect forms before the bare past tense, capitalised ones in the lowercase pass.
        {"He had brosayed it.", "He had thrown it."},
        {"Had brosayed it.", "Had thrown it."},
        {"She brosayed the britva.", "She threw the razor."},
        {"I viddied him and had viddied her.", "I saw him and had seen her."},
        {"Had viddied it. Viddied it.", "Had seen it. Seen it."},
        {"This nochy we itty", "Tonight we go"},
        {"this nochy", "tonight"},
        {"Nochy was cold", "Night was cold"},
        {"I was on my oddy knocky.", "I was alone."},
        {"On my oddy knocky I went home.", "Alone I went home."},
        {"oddy knocky", "lonesome"},
        {"My pee and em were at home.", "My parents were at home."},
        {"Pee and em were at home.", "Parents were at home."},
        {"my em's platties", "my mother's clothes"},
        {"goober-muck on his goobers", "lipstick on his lips"},
        {"The nuke-a-tron nukes.", "The microwave smells."},
        {"He snuffed it and she snuffs.", "He died and she dies."},
    });
}

TEST(VelkishEnglish, SpacedMarksMatchOnlyTheirWrittenForm) {
    expect_translations(Direction::VelkishToEnglish, {
        {"a hound-and-horny film", "a corny film"},
        {"Hen - korm", "Chickenfeed"},
        {"In-out, in-out!", "Sexual intercourse!"},
        {"I bought the pop-disc, not the pop - disc.", "I bought the album, not the pop - disc."},
        {"ultra-violence, ultra violence, ultra - violence", "violence, violence, ultra - violence"},
        {"Appy polly loggies, droogs.", "Apologies, friends."},
        // A hyphen written into a replacement stays unspaced.
        {"his yarbleless droog", "his testicle-less friend"},
    });
}

TEST(VelkishEnglish, AdjacentEqualWordsShareTheirSpace) {
    expect_translations(Direction::VelkishToEnglish, {
        {"horn horn horn", "cry horn cry"},
        {"tree tree tree", "three tree three"},
        {"droog droog", "friend droog"},
        {"malchick malchick", "boy malchick"},
        {"rozz rozz rozz", "cop rozz cop"},
        // Pairs held twice take the words the first one left.
        {"chassos chassos chassos", "guards guards guards"},
        {"kartoffels kartoffels", "potatoes potatoes"},
        {"ookadeet ookadeet", "leave leaving"},
        {"osooshing osooshing", "wiping wiping"},
        // A capitalised find has no space in front and takes every one.
        {"Chassos Chassos", "Guards Guards"},
        {"Malchick Malchick", "Boy Boy"},
        {"Ookadeet Ookadeet", "Leave Leave"},
    });
}

TEST(VelkishEnglish, CaseDecidesWhichPairMatches) {
    expect_translations(Direction::VelkishToEnglish, {
        {"The Droogs went.", "The Friends went."},
        {"HORRORSHOW, Horrorshow, horrorshow", "HORRORSHOW, Good, good"},
        {"Gulliver gulliver GULLIVER", "Head head GULLIVER"},
        {"Tolchock the veck, tolchock!", "Hit the person, hit!"},
        {"Pretty polly, pretty polly!", "Money, money!"},
        {"Pretty Polly", "Pretty Polly"},
        {"Unplattied, she ran.", "Unclothed, she ran."},
        {"That is plovnik.", "That is nonsense."},
        // Names keep their capitals in both passes; lsd only in the capitalised one.
        {"Velkishs in the Staja take synthemesc. Synthemesc is bad.",
         "Teens in the State Jail take lsd. LSD is bad."},
        {"a yahoody and yahood zoobies", "a Jew and Jewish teeth"},
        // A capitalised find matches glued to the letters before it.
        {"McDroog came", "McFriend came"},
        {"McRozz came.", "McCop came."},
        {"McMalchick", "McBoy"},
        {"McVeck slooshied.", "McPerson heard."},
    });
}

TEST(VelkishEnglish, BarsShieldOnlyTheWordsTheyTouch) {
    expect_translations(Direction::VelkishToEnglish, {
        {"he had some sharp nozhes", "he had some female knives"},
        {"He had some |sharp| nozhes", "He had some sharp knives"},
        {"he had some |sharp| nozhes", "he had some sharp knives"},
        {"|sharp| |nozhes|", "sharp nozhes"},
        {"|a sharp nozh|", "a female nozh"},
    });
}

TEST(VelkishEnglish, ArticlesFollowTheTranslatedWord) {
    expect_translations(Direction::VelkishToEnglish, {
        {"I saw a baboochka and a ded", "I saw an old woman and an old man"},
        {"He had a glazz", "He had an eye"},
        {"He was a starry veck with an nozh.", "He was an old person with a knife."},
        // Bars are gone before the articles are repaired.
        {"I want |a| owl", "I want an owl"},
    });
}

TEST(VelkishEnglish, StartUpPromptKeepsAllButItsArgotAndBars) {
    const std::string prompt =
        "Type blocks of text into this box and select the appropiate options to the right.  "
        "If you double-click any velkish word in this program, it will appear with a meaning "
        "and origin above.  Words that you do not want to be translated should be encased in "
        "'|' like |this|. If needed, click the picture for the readme file.  This program may "
        "be freely distributed.  Any updates will appear on my page first.";
    const std::string english =
        "Type blocks of text into this box and select the appropiate options to the right.  "
        "If you double-click any teen word in this program, it will appear with a meaning "
        "and origin above.  Words that you do not want to be translated should be encased in "
        "'' like this. If needed, click the picture for the readme file.  This program may "
        "be freely distributed.  Any updates will appear on my page first.";
    EXPECT_EQ(translate(prompt, Direction::VelkishToEnglish), english);
}

}  // namespace
