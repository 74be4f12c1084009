// Whole English-to-Velkish translations that exercise the phrase passes of
// the letter groups n to z: pass order, repeated finds, phrases before words,
// capitalised pairs and the texts that pass_punct spaces around.

#include <gtest/gtest.h>

#include <span>

#include "translation_cases.hpp"

using namespace velkish;

namespace {

// Cases that only the n to z passes decide.
TEST(EnglishVelkishNZ, TranslatesWholeTexts) {
    const TranslationCase cases[] = {
        // A phrase is taken whole before its words: n runs before o ("one").
        {"He stood in one's birthday suit.", "He stood nagoy."},
        {"In one's birthday suit, he left.", "Nagoy, he ookadetted."},
        {"She was in her birthday suit.", "She was nagoy."},
        {"It was one's own.", "It was odin's own."},
        {"stuck-up", "nadmenny"},
        {"Stuck-up", "Nadmenny"},
        {"stuck up", "nadmenny"},
        {"stuck - up", "stuck - up"},
        {"Tonight we leave.", "This nochy we ookadeet."},
        {"Alone at night", "On my oddy knocky at nochy"},
        {"testicle-less", "yarbleless"},
        {"Testicle-less!", "Yarbleless!"},
        {"tongue-tied", "yahzick-tied"},
        {"has befallen", "has sloochatted"},
        {"fucked", "sodded"},
        {"befallen", "befallen"},
        {"Cooked up", "Vareeted"},
        {"It is of use.", "It is polezny."},
        {"of  use", "of  use"},

        // Two adjacent equal words share a space: a find held once takes
        // only the first of them.
        {"naked naked", "nagoy naked"},
        {"alone alone", "on my oddy knocky alone"},
        {"hand hand", "rook hand"},
        {"hand  hand", "rook  rook"},
        {"teen teen", "velkish teen"},
        {"happen happen", "sloochat happen"},
        {"violence violence", "ultra-violence violence"},
        {"rubbish rubbish", "plovnik rubbish"},

        // A find repeated in the same or a later pass takes exactly the
        // second words.
        {"splash splash splash", "plesk plosh plesk"},
        {"splashes splashes", "plesks ploshes"},
        {"fool fool", "nazz shoot"},
        {"a fool and fools", "a nazz and nazzes"},
        {"Fools rush in", "Nazzes rush in"},
        {"die die", "snuff it snuff"},
        {"die die die", "snuff it snuff snuff it"},
        {"died died", "snuffed it snuffed"},
        {"He died, died.", "He snuffed it, snuffed it."},
        {"sleep sleep", "spat spatchka"},
        {"slept slept", "spatted zasnooted"},
        {"hit hit", "tolchock tolchocked"},
        {"hit hit hit", "tolchock tolchocked tolchock"},
        {"terrified terrified", "poogly spoogy"},
        {"frightened frightened", "poogly frightened"},

        // Words that one pair alone translates.
        {"befell", "sloochatted"},
        {"splashed", "ploshed"},
        {"nap", "spat"},
        {"cash", "pretty polly"},
        {"youths", "velkishs"},
        {"saw", "viddied"},
        {"seen", "viddied"},
        {"things", "veshches"},
        {"stuff", "veshches"},
        {"Violent", "Ultra-violent"},

        // Capitalised pairs take every occurrence, also glued to letters.
        {"Splash Splash", "Plesk Plesk"},
        {"Hand Hand", "Rook Rook"},
        {"Fool Fool", "Nazz Nazz"},
        {"Violence Violence", "Ultra-violence Ultra-violence"},
        {"Rubbish Rubbish", "Plovnik Plovnik"},
        {"Die die", "Snuff it snuff it"},
        {"Sleep sleep", "Spat spat"},
        {"Hit hit", "Tolchock tolchock"},
        {"NoOne left", "NoOdin ookadetted"},
        {"TrafficCop", "TrafficRozz"},
        {"OverLook", "OverSmot"},
        {"McDrive now", "McYeckate now"},
        {"MaMa", "MaEm"},
        {"ABCD test", "ABPop-disc test"},

        // Capitalised passes that differ from their lowercase twins.
        {"his CDs and records", "his Pop-discs and pop-discs"},
        {"cd", "pop-disc"},
        {"Cd", "Pop-disc"},
        {"LSD and acid", "Synthemesc and synthemesc"},
        {"lsd", "synthemesc"},
        {"Lsd", "Lsd"},
        {"State Jail", "staja"},
        {"State Jails", "stajas"},
        {"State Jail State Jail", "staja Staja"},
        {"the $State Jail", "the $Staja"},
        {"State jail", "State staja"},
        {"state jail", "staja"},
        {"Jail", "Staja"},
        {"Jew Jew", "yahoody Yahoody"},
        {"Jewish Jewish", "yahood Yahood"},
        {"the $Jews", "the $Yahoodies"},
        {"Cash", "Pretty polly"},
        {"Teenagers", "Velkishs"},

        // Words matched only in their exact spelling and case.
        {"NIGHT", "NIGHT"},
        {"nightly", "nightly"},
        {"terrible, awful, horrid, horid", "oozhassny, oozhassny, horrid, oozhassny"},
        {"mom", "mom"},
        {"moms", "ems"},
        {"apprehend", "apprehend"},
        {"aprehend", "pony"},
        {"seizeed", "skvatted"},
        {"Seizeed", "Skvatted"},
        {"seized", "seized"},
        {"HAND", "HAND"},
        {"hAnd", "hAnd"},
        {"sometime", "sometime"},
        {"youth", "youth"},
        {"NONSENSE", "NONSENSE"},

        // Punctuation and literal markers around translated words.
        {"cop's", "rozz's"},
        {"hand-made", "rook-made"},
        {"hand\r\nhand", "rook\r\nrook"},
        {"|hand| hand", "hand rook"},
        {"|look|", "look"},
        {"Shiny shoes", "Silver-like sabogs"},
        {"non-violent", "non-ultra-violent"},
        {"ultra-violence", "ultra-ultra-violence"},
        {"fist", "rooker"},
        {"Fists", "Rookers"},

        // The article passes follow the translated word.
        {"This is an incredible song.", "This is a zammechat warble."},
        {"Sound, sounds, tooth and teeth.", "Zvook, zvooks, zooby and zoobies."},
        {"Wives and Wife", "Zheenas and Zheena"},
        {"Driving drives drove drive", "Yeckating yeckates yeckated yeckate"},
        {"Gonads, testes and testicles", "Yarbles, yarbles and yarbles"},
    };
    expect_translations(Direction::EnglishToVelkish, cases);
}

// Cases where an earlier letter group (extra, a to m) takes a word first and
// the n to z passes see its replacement or only the words it skipped.
TEST(EnglishVelkishNZ, FollowsEarlierGroups) {
    const TranslationCase cases[] = {
        // f writes fist/fists for punch/punches; r turns them into rooker(s).
        {"punch", "rooker"},
        {"punches", "rookers"},
        {"Punch", "Rooker"},
        {"Punches", "Rookers"},
        {"punched", "fisted"},
        {"punching", "fisting"},
        {"punch fist", "rooker fist"},
        {"punch punch", "rooker tolchock"},
        {"punched punched", "fisted tolchocked"},

        // Second words skipped by the earlier group go to a later pair.
        {"say say", "govoreet skazat"},
        {"say say say", "govoreet skazat govoreet"},
        {"say  say", "govoreet  govoreet"},
        {"Say Say", "Govoreet Govoreet"},
        {"drink drink", "firegold peet"},
        {"drink drink drink", "firegold peet firegold"},
        {"Drink", "Firegold"},
        {"cry cry", "horn platch"},
        {"crying crying", "horning platching"},
        {"Cry", "Horn"},
        {"cup cup", "chasha tass"},
        {"Cup", "Chasha"},
        {"people people", "lewdies vecks"},
        {"People", "Lewdies"},
        {"hair hair", "luscious glory voloss"},
        {"Hair", "Luscious glory"},
        {"mumble mumble", "chumble wonk"},

        // Phrases of earlier groups are taken whole.
        {"more clever than clever", "oomnier than oomny"},
        {"fucked her", "engaged in the old in-out, in-out with her"},
        {"skeleton key", "skeleton klootch"},
        {"Skeleton keys", "Skeleton klootches"},
        {"talk nonsense", "govoreet plovnik"},
        {"The mother and father of the producer drank a drink.",
         "The em and pee of the prodovat peeted a firegold."},
    };
    expect_translations(Direction::EnglishToVelkish, cases);
}

}  // namespace
