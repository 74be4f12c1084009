/*
 * Replaces words for tiring, playing, drinking and punching, along with "wild" and "trout",
 * through a capitalised and a lower-case table that list the same words in the same order.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

// Each inflected form has its own row, because the pairs hold whole words and no endings are
// worked out: "Play ", "Played ", "Playing " and "Plays " take four rows.
constexpr PhrasePair cap_pairs[] = {
    {"Tired ", "Fagged "},
    {"Exhausted ", "Fagged "},
    {"Tiring ", "Faggy "},
    {"Exhausting ", "Faggy "},
    {"Tire ", "Fag "},
    {"Exhaust ", "Fag "},
    {"Tires ", "Fags "},
    {"Exhausts ", "Fags "},
    {"Play ", "Filly "},
    {"Played ", "Fillied "},
    {"Playing ", "Fillying "},
    {"Plays ", "Fillies "},
    {"Drink ", "Firegold "},
    {"Beer ", "Firegold "},
    {"Booze ", "Firegold "},
    {"Liquor ", "Firegold "},
    {"Drinks ", "Firegolds "},
    {"Beers ", "Firegolds "},
    {"Liquors ", "Firegolds "},
    {"Punch ", "Fist "},
    {"Punched ", "Fisted "},
    {"Punching ", "Fisting "},
    {"Punches ", "Fists "},
    {"Wild ", "Flip "},
    {"Trout ", "Forella "},
};

// A pair sees letters and not grammar, so " drink " becomes " firegold " whether it is a noun or a
// verb.
constexpr PhrasePair low_pairs[] = {
    {" tired ", " fagged "},
    {" exhausted ", " fagged "},
    {" tiring ", " faggy "},
    {" exhausting ", " faggy "},
    {" tire ", " fag "},
    {" exhaust ", " fag "},
    {" tires ", " fags "},
    {" exhausts ", " fags "},
    {" play ", " filly "},
    {" played ", " fillied "},
    {" playing ", " fillying "},
    {" plays ", " fillies "},
    {" drink ", " firegold "},
    {" beer ", " firegold "},
    {" booze ", " firegold "},
    {" liquor ", " firegold "},
    {" drinks ", " firegolds "},
    {" beers ", " firegolds "},
    {" liquors ", " firegolds "},
    {" punch ", " fist "},
    {" punched ", " fisted "},
    {" punching ", " fisting "},
    {" punches ", " fists "},
    {" wild ", " flip "},
    {" trout ", " forella "},
};

}  // namespace

const PhrasePass Pass_f_cap_e{"Pass_f_cap_e", cap_pairs};
const PhrasePass Pass_f_low_e{"Pass_f_low_e", low_pairs};

}  // namespace velkish
