/*
 * Turns Velkish words starting with f into English, with the same vocabulary in a capitalised and
 * a lower-case table, each behind its own pass. Variant plurals lead to one result, so " fillys "
 * and " fillies " both give " plays ".
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Fagged ", "Tired "},
    {"Faggy ", "Tiring "},
    {"Fag ", "Tire "},
    {"Fags ", "Tires "},
    {"Fagging ", "Exhausting "},
    {"Filly ", "Play "},
    {"Fillied ", "Played "},
    {"Fillying ", "Playing "},
    {"Fillys ", "Plays "},
    {"Fillies ", "Plays "},
    {"Firegold ", "Drink "},
    {"Firegolds ", "Drinks "},
    {"Fist ", "Punch "},
    {"Fisted ", "Punched "},
    {"Fisting ", "Punching "},
    {"Fists ", "Punches "},
    {"Flip ", "Wild "},
    {"Forella ", "Trout "},
};

// A word at the start of a later line can match too, once pass_punct has put a space after the
// line feed: "\nfist " becomes "\n fist ", which contains the key " fist ".
constexpr PhrasePair low_pairs[] = {
    {" fagged ", " tired "},
    {" faggy ", " tiring "},
    {" fag ", " tire "},
    {" fags ", " tires "},
    {" fagging ", " exhausting "},
    {" filly ", " play "},
    {" fillied ", " played "},
    {" fillying ", " playing "},
    {" fillys ", " plays "},
    {" fillies ", " plays "},
    {" firegold ", " drink "},
    {" firegolds ", " drinks "},
    {" fist ", " punch "},
    {" fisted ", " punched "},
    {" fisting ", " punching "},
    {" fists ", " punches "},
    {" flip ", " wild "},
    {" forella ", " trout "},
};

}  // namespace

const PhrasePass Pass_f_cap_n{"Pass_f_cap_n", cap_pairs};
const PhrasePass Pass_f_low_n{"Pass_f_low_n", low_pairs};

}  // namespace velkish
