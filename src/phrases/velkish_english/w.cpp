/*
 * Replaces Velkish W words with English ones, one table for each case.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// "Warble " is treated as a noun and its other forms as verbs: "Warbles " becomes "Songs ", not
// "Sings ", while "Warbled " becomes "Sang ".
constexpr PhrasePair cap_pairs[] = {
    {"Warbling ", "Singing "},
    {"Warbled ", "Sang "},
    {"Wonked ", "Mumbled "},
    {"Wonks ", "Mumbles "},
    {"Wonk ", "Mumble "},
    {"Wonking ", "Mumbling "},
    {"Warble ", "Song "},
    {"Warbles ", "Songs "},
};

constexpr PhrasePair low_pairs[] = {
    {" warbling ", " singing "},
    {" warbled ", " sang "},
    {" wonked ", " mumbled "},
    {" wonks ", " mumbles "},
    {" wonk ", " mumble "},
    {" wonking ", " mumbling "},
    {" warble ", " song "},
    {" warbles ", " songs "},
};

}  // namespace

const PhrasePass Pass_w_cap_n{"Pass_w_cap_n", cap_pairs};
const PhrasePass Pass_w_low_n{"Pass_w_low_n", low_pairs};

}  // namespace velkish
