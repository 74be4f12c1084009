/*
 * Turns Velkish words and compounds starting with n into English, one table and one pass per
 * letter case. The order of pairs matters where one key is contained in another, so the longer
 * phrases stand first.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// The compounds must precede "Nuke ", which is their beginning: replacing it first would turn
// "Nuke - a - tron " into "Smell - a - tron ". The spaced hyphens are what pass_punct makes of
// "Nuke-a-tron ".
constexpr PhrasePair cap_pairs[] = {
    {"Nuke - a - tron ", "Microwave "},
    {"Nuke a tron ", "Microwave "},
    {"Nuke - a - trons ", "Microwaves "},
    {"Nuke a trons ", "Microwaves "},
    {"Nachinat ", "Begin "},
    {"Nachinatted ", "Began "},
    {"Nachinatovat ", "Beginning "},
    {"Nachinats ", "Begins "},
    {"Nadmenny ", "Arrogant "},
    {"Nagoy ", "Naked "},
    {"Nazz ", "Fool "},
    {"Nazzes ", "Fools "},
    {"Nazzed ", "Fooled "},
    {"Nazzing ", "Fooling "},
    {"Neezhnies ", "Underpants "},
    {"Nochy ", "Night "},
    {"Nochies ", "Nights "},
    {"Nochys ", "Nights "},
    {"Noga ", "Foot "},
    {"Nogas ", "Feet "},
    {"Nozh ", "Knife "},
    {"Nozhies ", "Knives "},
    {"Nozhes ", "Knives "},
    {"Nuking ", "Smelling "},
    {"Nuke ", "Smell "},
    {"Nukes ", "Smells "},
    {"Nuked ", "Smelt "},
};

// Both phrases with nochy stand before the plain " nochy ", which would otherwise give " this
// night " instead of " tonight ". "This nochy " is kept in this table despite its capital because
// it also contains " nochy ", so its place ahead of that key matters.
constexpr PhrasePair low_pairs[] = {
    {" nuke - a - tron ", " microwave "},
    {" nuke a tron ", " microwave "},
    {" nuke - a - trons ", " microwaves "},
    {" nuke a trons ", " microwaves "},
    {" nachinat ", " begin "},
    {" nachinatted ", " began "},
    {" nachinatovat ", " beginning "},
    {" nachinats ", " begins "},
    {" nadmenny ", " arrogant "},
    {" nagoy ", " naked "},
    {" nazz ", " fool "},
    {" nazzes ", " fools "},
    {" nazzed ", " fooled "},
    {" nazzing ", " fooling "},
    {" neezhnies ", " underpants "},
    {" this nochy ", " tonight "},
    {"This nochy ", "Tonight "},
    {" nochy ", " night "},
    {" nochies ", " nights "},
    {" nochys ", " nights "},
    {" noga ", " foot "},
    {" nogas ", " feet "},
    {" nozh ", " knife "},
    {" nozhies ", " knives "},
    {" nozhes ", " knives "},
    {" nuking ", " smelling "},
    {" nuke ", " smell "},
    {" nukes ", " smells "},
    {" nuked ", " smelt "},
};

}  // namespace

const PhrasePass Pass_n_cap_n{"Pass_n_cap_n", cap_pairs};
const PhrasePass Pass_n_low_n{"Pass_n_low_n", low_pairs};

}  // namespace velkish
