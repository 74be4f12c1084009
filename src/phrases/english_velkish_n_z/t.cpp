/*
 * Maps a small set of English nouns and verbs, and the number three, to Velkish words starting
 * with t, with one table per letter case and one pass per table. Singular, plural and tense forms
 * are keys of their own.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Waist ", "Tally "},
    {"Waists ", "Tallies "},
    {"Handkerchief ", "Tashtook "},
    {"Handkerchiefs ", "Tashtooks "},
    {"Hit ", "Tolchock "},
    {"Hitting ", "Tolchocking "},
    {"Hits ", "Tolchocks "},
    {"Bit ", "Tomtick "},
    {"Bits ", "Tomticks "},
    {"Slippers ", "Toofles "},
    {"Slipper ", "Toofle "},
    {"Three ", "Tree "},
};

// Both spaces matter: "bit " without the front one would also be found in "rabbit ". Hits and
// punches meet in " tolchocks ", so the Velkish text no longer tells which English word stood
// there.
constexpr PhrasePair low_pairs[] = {
    {" waist ", " tally "},
    {" waists ", " tallies "},
    {" handkerchief ", " tashtook "},
    {" handkerchiefs ", " tashtooks "},
    {" cup ", " tass "},
    {" cups ", " tasses "},
    {" hit ", " tolchock "},
    {" hit ", " tolchocked "},
    {" hitting ", " tolchocking "},
    {" hits ", " tolchocks "},
    {" punch ", " tolchock "},
    {" punched ", " tolchocked "},
    {" punching ", " tolchocking "},
    {" punches ", " tolchocks "},
    {" bit ", " tomtick "},
    {" bits ", " tomticks "},
    {" slippers ", " toofles "},
    {" slipper ", " toofle "},
    {" three ", " tree "},
};

}  // namespace

const PhrasePass Pass_t_cap_e{"Pass_t_cap_e", cap_pairs};
const PhrasePass Pass_t_low_e{"Pass_t_low_e", low_pairs};

}  // namespace velkish
