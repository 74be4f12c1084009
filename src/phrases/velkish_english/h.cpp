/*
 * Turns Velkish words and compounds starting with h into English, one pass per letter case.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// Compounds have a key for each spacing that pass_punct can produce. "Hen-korm " becomes "Hen -
// korm ", while "Hen - korm ", already spaced, becomes "Hen  -  korm " with two spaces on each
// side. "Hen korm " covers the spelling without a hyphen.
constexpr PhrasePair cap_pairs[] = {
    {"Hen - korm ", "Chickenfeed "},
    {"Hen  -  korm ", "Chickenfeed "},
    {"Hen korm ", "Chickenfeed "},
    {"Horn ", "Cry "},
    {"Horned ", "Cried "},
    {"Horning ", "Crying "},
    {"Horns ", "Cries "},
    {"Horrorshow ", "Good "},
    {"Hound - and - horny ", "Corny "},
    {"Hound and horny ", "Corny "},
    {"Hound  -  and  -  horny ", "Corny "},
};

constexpr PhrasePair low_pairs[] = {
    {" hen - korm ", " chickenfeed "},
    {" hen  -  korm ", " chickenfeed "},
    {" hen korm ", " chickenfeed "},
    {" horn ", " cry "},
    {" horned ", " cried "},
    {" horning ", " crying "},
    {" horns ", " cries "},
    {" horrorshow ", " good "},
    {" hound - and - horny ", " corny "},
    {" hound and horny ", " corny "},
    {" hound  -  and  -  horny ", " corny "},
};

}  // namespace

const PhrasePass Pass_h_cap_n{"Pass_h_cap_n", cap_pairs};
const PhrasePass Pass_h_low_n{"Pass_h_low_n", low_pairs};

}  // namespace velkish
