/*
 * Replaces the words for games, names, calls and eggs, with separate tables for capitalised and
 * lower-case forms.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Named ", "Eemyaed "},
    {"Called ", "Eemyaed "},
    {"Game ", "Eegra "},
    {"Games ", "Eegras "},
    {"Name ", "Eemya "},
    {"Call ", "Eemya "},
    {"Names ", "Eemyas "},
    {"Calls ", "Eemyas "},
    {"Egg ", "Eggiweg "},
    {"Eggs ", "Eggiwegs "},
};

// The closing space tells " name " from " named " and " names ", so no row catches another row's
// word and their order is free.
constexpr PhrasePair low_pairs[] = {
    {" named ", " eemyaed "},
    {" called ", " eemyaed "},
    {" game ", " eegra "},
    {" games ", " eegras "},
    {" name ", " eemya "},
    {" call ", " eemya "},
    {" names ", " eemyas "},
    {" calls ", " eemyas "},
    {" egg ", " eggiweg "},
    {" eggs ", " eggiwegs "},
};

}  // namespace

const PhrasePass Pass_e_cap_e{"Pass_e_cap_e", cap_pairs};
const PhrasePass Pass_e_low_e{"Pass_e_low_e", low_pairs};

}  // namespace velkish
