/*
 * Replaces Velkish Z words with English ones, with a table for capitalised words and one for
 * lower-case words.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// Irregular English plurals need no rule, since singular and plural are separate pairs: "Zooby "
// gives "Tooth " and "Zoobies " gives "Teeth ".
constexpr PhrasePair cap_pairs[] = {
    {"Zammechat ", "Remarkable "},
    {"Zasnoot ", "Sleep "},
    {"Zasnooted ", "Slept "},
    {"Zasnooting ", "Sleeping "},
    {"Zasnoots ", "Sleeps "},
    {"Zheena ", "Wife "},
    {"Zheenas ", "Wives "},
    {"Zoobies ", "Teeth "},
    {"Zooby ", "Tooth "},
    {"Zvonock ", "Doorbell "},
    {"Zvonocks ", "Doorbells "},
    {"Zvook ", "Sound "},
    {"Zvooks ", "Sounds "},
};

// A find includes the spaces around the word, and each replacement returns both, so neighbouring
// words stay apart.
constexpr PhrasePair low_pairs[] = {
    {" zammechat ", " remarkable "},
    {" zasnoot ", " sleep "},
    {" zasnooted ", " slept "},
    {" zasnooting ", " sleeping "},
    {" zasnoots ", " sleeps "},
    {" zheena ", " wife "},
    {" zheenas ", " wives "},
    {" zoobies ", " teeth "},
    {" zooby ", " tooth "},
    {" zvonock ", " doorbell "},
    {" zvonocks ", " doorbells "},
    {" zvook ", " sound "},
    {" zvooks ", " sounds "},
};

}  // namespace

const PhrasePass Pass_z_cap_n{"Pass_z_cap_n", cap_pairs};
const PhrasePass Pass_z_low_n{"Pass_z_low_n", low_pairs};

}  // namespace velkish
