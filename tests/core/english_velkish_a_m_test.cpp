// Whole English-to-Velkish translations whose outcome is decided by the extra
// group and the letter groups a to m: which pass takes a word first, phrases
// taken whole, spaced punctuation, capitalised finds, adjacent equal words and
// the article repair that runs after the table.

#include <gtest/gtest.h>

#include "translation_cases.hpp"

using namespace velkish;

namespace {

TEST(EnglishVelkishAToM, EarlierPassTakesTheWordFirst) {
    expect_translations(Direction::EnglishToVelkish, {
        // c's money runs before d's: d only sees a second money right behind a first.
        {"He had money.", "He had cutter."},
        {"Give me the money.", "Give me the cutter."},
        {"money money", "cutter deng"},
        {"Money Money", "Cutter Cutter"},
        // The extra group takes the phrase before b takes heaven by itself.
        {"He is in heaven now.", "He is with Bog and all his angels now."},
        {"In heaven we trust", "With Bog and all his angels we trust"},
        {"Heaven help us.", "Bog and all his angels help us."},
        // d writes dung after c has translated the input's dung.
        {"Dogs defecate on the dung.", "Dogs dung on the cal."},
        // old is gone before c translates the noun; a lowercase name keeps its capital.
        {"The old man and his men", "The starry chelloveck and his chellovecks"},
        {"The moon was old.", "The Luna was starry."},
        {"Old women", "Starry cheenas"},
        {"Old men", "Starry chellovecks"},
        // h's cried runs before p's.
        {"She cried well", "She horned horrorshow"},
    });
}

TEST(EnglishVelkishAToM, PhrasesAreTakenWhole) {
    expect_translations(Direction::EnglishToVelkish, {
        {"They had sex", "They engaged in the old in-out, in-out"},
        {"Fucked her twice", "Engaged in the old in-out, in-out with her twice"},
        {"He broke up the fight.", "He cracked the drat."},
        {"He had thrown the razorblade.", "He had brosayed the britva."},
        {"I have a pair of boots and a couple of girls.", "I have dva boots and dva devotchkas."},
        {"A couple of schoolgirls", "Dva skolliwoll-devotchkas"},
        {"Her bust", "Her groodies"},
        // kiss her is no phrase: each word is taken by itself.
        {"I kiss her face", "I lubbilub her litso"},
        {"The policemen caught him", "The millicents loveted him"},
    });
}

TEST(EnglishVelkishAToM, MarksAreSetApartAndJoinedAgain) {
    expect_translations(Direction::EnglishToVelkish, {
        {"Sexual intercourse!", "In-out, in-out!"},
        // A typed hyphen is spaced once and meets the phrase; a spaced one is not.
        {"A teeny-weeny cat", "A malenky koshka"},
        {"teeny - weeny", "malenky - weeny"},
    });
}

TEST(EnglishVelkishAToM, CapitalisedPhrasesInLowercasePasses) {
    expect_translations(Direction::EnglishToVelkish, {
        {"more massive", "bolshier"},
        {"More massive", "Bolshier"},
        {"Most massive men", "Bolshiest chellovecks"},
        {"most idiotic", "gloopiest"},
        {"Most idiotic", "Gloopiest"},
        // told has no capitalised pair.
        {"He told me", "He govoreeted me"},
        {"Told you", "Told you"},
    });
}

TEST(EnglishVelkishAToM, CapitalisedFindsMatchGluedToLettersBefore) {
    expect_translations(Direction::EnglishToVelkish, {
        {"McMan", "McChelloveck"},
        {"SchoolGirl", "SchoolDevotchka"},
        {"A DemiGod", "A DemiBog"},
        {"EndGame", "EndEegra"},
        {"BigHead", "BigGulliver"},
        {"my GameshowBoy", "my GameshowMalchick"},
    });
}

TEST(EnglishVelkishAToM, SecondOfTwoEqualWords) {
    expect_translations(Direction::EnglishToVelkish, {
        {"brother brother", "bratty brat"},
        {"sob sob", "blub sob"},
        {"beak beak", "cluve beak"},
        {"Beak Beak", "Cluve Cluve"},
        {"good good", "dobby horrorshow"},
        {"Good Good", "Dobby Dobby"},
        {"priest priest", "charles godman"},
        {"man man", "chelloveck moodge"},
        {"Man", "Chelloveck"},
        {"kissing kissing", "lubbilubbing kissing"},
        {"tired tired eyes", "fagged tired glazzies"},
        {"old old women", "starry baboochkas"},
        {"old old old women", "starry old starry cheenas"},
    });
}

TEST(EnglishVelkishAToM, ArticlesFollowTheTranslatedWord) {
    expect_translations(Direction::EnglishToVelkish, {
        {"It is a game", "It is an eegra"},
        // The extra group takes more clever before o takes clever.
        {"He is more clever than a clever man.", "He is oomnier than an oomny chelloveck."},
        {"He was an old man.", "He was a starry chelloveck."},
        {"I want an apology.", "I want an appy polly loggy."},
        {"It was a wonderful office.", "It was a choodessny cantora."},
    });
}

}  // namespace
