/*
 * Turns Velkish words starting with k into English, using one table and one pass per letter case.
 * Single and double consonant spellings are both accepted, so " kupeted " and " kupetted " give "
 * bought ". Singular and plural can also meet: " kartoffel " and " kartoffels " both give "
 * potatoes ".
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Koshky ", "Catty "},
    {"Knopkavat ", "Buttoning "},
    {"Kupetted ", "Bought "},
    {"Kupetting ", "Buying "},
    {"Krovvier ", "Bloody "},
    {"Kartoffel ", "Potatoes "},
    {"Kartoffels ", "Potatoes "},
    {"Keeshkas ", "Guts "},
    {"Keeshka ", "Gut "},
    {"Kleb ", "Bread "},
    {"Klebs ", "Breads "},
    {"Klootch ", "Key "},
    {"Klootches ", "Keys "},
    {"Knopka ", "Button "},
    {"Knopkas ", "Buttons "},
    {"Kopat ", "Dig "},
    {"Koshka ", "Cat "},
    {"Koshkas ", "Cats "},
    {"Kot ", "Tomcat "},
    {"Kots ", "Tomcats "},
    {"Krovvy ", "Blood "},
    {"Kupet ", "Buy "},
    {"Kupeted ", "Bought "},
    {"Kupeting ", "Buying "},
    {"Kupets ", "Buys "},
};

// Replacements keep the space at each end that the key takes up. Dropping one would join
// neighbours: " my kot sleeps " would turn into " my tomcatsleeps ", and a later key for the next
// word would lack its front space.
constexpr PhrasePair low_pairs[] = {
    {" koshky ", " catty "},
    {" knopkavat ", " buttoning "},
    {" kupetted ", " bought "},
    {" kupetting ", " buying "},
    {" krovvier ", " bloody "},
    {" kartoffels ", " potatoes "},
    {" kartoffel ", " potatoes "},
    {" kartoffels ", " potatoes "},
    {" keeshkas ", " guts "},
    {" keeshka ", " gut "},
    {" kleb ", " bread "},
    {" klebs ", " breads "},
    {" klootch ", " key "},
    {" klootches ", " keys "},
    {" knopka ", " button "},
    {" knopkas ", " buttons "},
    {" kopat ", " dig "},
    {" koshka ", " cat "},
    {" koshkas ", " cats "},
    {" kot ", " tomcat "},
    {" kots ", " tomcats "},
    {" krovvy ", " blood "},
    {" kupet ", " buy "},
    {" kupeted ", " bought "},
    {" kupeting ", " buying "},
    {" kupets ", " buys "},
};

}  // namespace

const PhrasePass Pass_k_cap_n{"Pass_k_cap_n", cap_pairs};
const PhrasePass Pass_k_low_n{"Pass_k_low_n", low_pairs};

}  // namespace velkish
