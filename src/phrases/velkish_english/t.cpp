/*
 * Replaces Velkish T words with English ones, through one table for each case. No pair's output is
 * the find of a later pair in its table, so the order of the pairs does not affect the result.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// Two forms may share one result: "Tolchock " and "Tolchocked " both become "Hit ", as the English
// verb does not change.
constexpr PhrasePair cap_pairs[] = {
    {"Tally ", "Waist "},
    {"Tallys ", "Waists "},
    {"Tallies ", "Waists "},
    {"Tashtook ", "Handkerchief "},
    {"Tashtooks ", "Handkerchiefs "},
    {"Tass ", "Cup "},
    {"Tasses ", "Cups "},
    {"Tolchock ", "Hit "},
    {"Tolchocked ", "Hit "},
    {"Tolchocking ", "Hitting "},
    {"Tolchocks ", "Hits "},
    {"Tomtick ", "Bit "},
    {"Tomticks ", "Bits "},
    {"Toofles ", "Slippers "},
    {"Toofle ", "Slipper "},
    {"Tree ", "Three "},
};

// The space in front limits a find to the start of a word, so " tass " cannot match inside a
// longer word that ends in tass.
constexpr PhrasePair low_pairs[] = {
    {" tally ", " waist "},
    {" tallys ", " waists "},
    {" tallies ", " waists "},
    {" tashtook ", " handkerchief "},
    {" tashtooks ", " handkerchiefs "},
    {" tass ", " cup "},
    {" tasses ", " cups "},
    {" tolchock ", " hit "},
    {" tolchocked ", " hit "},
    {" tolchocking ", " hitting "},
    {" tolchocks ", " hits "},
    {" tomtick ", " bit "},
    {" tomticks ", " bits "},
    {" toofles ", " slippers "},
    {" toofle ", " slipper "},
    {" tree ", " three "},
};

}  // namespace

const PhrasePass Pass_t_cap_n{"Pass_t_cap_n", cap_pairs};
const PhrasePass Pass_t_low_n{"Pass_t_low_n", low_pairs};

}  // namespace velkish
