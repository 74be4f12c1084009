/*
 * Turns Velkish words starting with e into English, one pass per letter case. The closing space of
 * a key keeps singular and plural apart: " eegra " is not found in " eegras ", which has its own
 * pair.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Eemyaed ", "Named "},
    {"Eegra ", "Game "},
    {"Eegras ", "Games "},
    {"Eemya ", "Name "},
    {"Eemyas ", "Names "},
    {"Eggiweg ", "Egg "},
    {"Eggiwegs ", "Eggs "},
};

constexpr PhrasePair low_pairs[] = {
    {" eemyaed ", " named "},
    {" eegra ", " game "},
    {" eegras ", " games "},
    {" eemya ", " name "},
    {" eemyas ", " names "},
    {" eggiweg ", " egg "},
    {" eggiwegs ", " eggs "},
};

}  // namespace

const PhrasePass Pass_e_cap_n{"Pass_e_cap_n", cap_pairs};
const PhrasePass Pass_e_low_n{"Pass_e_low_n", low_pairs};

}  // namespace velkish
