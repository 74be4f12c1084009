/*
 * Replaces words for cats, buttons, buying, blood, bread, keys, digging and potatoes. The
 * capitalised and the lower-case table list the same words in the same order, so a change to one
 * row has a counterpart in the other.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

// The closing space keeps "Cat " from matching the start of "Catty ", and "Button " that of
// "Buttoning "; without it the shorter word would depend on standing later in the table.
constexpr PhrasePair cap_pairs[] = {
    {"Catty ", "Koshky "},
    {"Buttoning ", "Knopkavat "},
    {"Bought ", "Kupetted "},
    {"Purchased ", "Kupetted "},
    {"Buying ", "Kupetting "},
    {"Purchasing ", "Kupetting "},
    {"Bloody ", "Krovvier "},
    {"Potatoes ", "Kartoffel "},
    {"Bread ", "Kleb "},
    {"Breads ", "Klebs "},
    {"Key ", "Klootch "},
    {"Keys ", "Klootches "},
    {"Button ", "Knopka "},
    {"Buttons ", "Knopkas "},
    {"Dig ", "Kopat "},
    {"Groove ", "Kopat "},
    {"Cat ", "Koshka "},
    {"Feline ", "Koshka "},
    {"Cats ", "Koshkas "},
    {"Felines ", "Koshkas "},
    {"Tomcat ", "Kot "},
    {"Tomcats ", "Kots "},
    {"Blood ", "Krovvy "},
    {"Buy ", "Kupet "},
    {"Purchase ", "Kupet "},
    {"Buys ", "Kupets "},
    {"Purchases ", "Kupets "},
};

// The leading space does the same at the front: " cat " is not found inside " tomcat ", which has
// its own row and becomes " kot ".
constexpr PhrasePair low_pairs[] = {
    {" catty ", " koshky "},
    {" buttoning ", " knopkavat "},
    {" bought ", " kupetted "},
    {" purchased ", " kupetted "},
    {" buying ", " kupetting "},
    {" purchasing ", " kupetting "},
    {" bloody ", " krovvier "},
    {" potatoes ", " kartoffel "},
    {" bread ", " kleb "},
    {" breads ", " klebs "},
    {" key ", " klootch "},
    {" keys ", " klootches "},
    {" button ", " knopka "},
    {" buttons ", " knopkas "},
    {" dig ", " kopat "},
    {" groove ", " kopat "},
    {" cat ", " koshka "},
    {" feline ", " koshka "},
    {" cats ", " koshkas "},
    {" felines ", " koshkas "},
    {" tomcat ", " kot "},
    {" tomcats ", " kots "},
    {" blood ", " krovvy "},
    {" buy ", " kupet "},
    {" purchase ", " kupet "},
    {" buys ", " kupets "},
    {" purchases ", " kupets "},
};

}  // namespace

const PhrasePass Pass_k_cap_e{"Pass_k_cap_e", cap_pairs};
const PhrasePass Pass_k_low_e{"Pass_k_low_e", low_pairs};

}  // namespace velkish
