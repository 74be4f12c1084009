/*
 * Turns Velkish expressions for being in heaven, and a handful of single words with various first
 * letters, into English. Capitalised and lower-case beginnings go to separate tables and passes.
 * The long expression is spelled out in several capitalisations because the keys differ by letter
 * case.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// Longer expressions stand before the shorter ones they begin with. If "With Bog And All His
// Angels " were replaced first, the text "With Bog And All His Angels And Saints " would become
// "In Heaven And Saints ", and the full key could no longer match.
constexpr PhrasePair cap_pairs[] = {
    {"Luna ", "Moon "},
    {"With Bog And All His Holy Angels And Saints ", "In Heaven "},
    {"With Bog And All His Angels And Saints ", "In Heaven "},
    {"With Bog And All His Holy Angels ", "In Heaven "},
    {"With Bog And All His Angels ", "In Heaven "},
    {"With Bog and all his holy angels and saints ", "In Heaven "},
    {"With Bog and all his angels and saints ", "In Heaven "},
    {"With Bog and all his holy angels ", "In Heaven "},
    {"With Bog and all his angels ", "In Heaven "},
    {"With bog and all his holy angels and saints ", "In Heaven "},
    {"With bog and all his angels and saints ", "In Heaven "},
    {"With bog and all his holy angels ", "In Heaven "},
    {"With bog and all his angels ", "In Heaven "},
    {"Groodied ", "Breasted "},
    {"Litsoed ", "Faced "},
    {"Oobivatted ", "Killed "},
    {"Oobivatting ", "Killing "},
    {"Oomnier ", "Smarter "},
    {"Oomniest ", "Smartest "},
    {"Pooglies ", "Frightens "},
};

constexpr PhrasePair low_pairs[] = {
    {" luna ", " moon "},
    {" with Bog And All His Angels And Saints ", " in Heaven "},
    {" with Bog And All His Holy Angels ", " in Heaven "},
    {" with Bog And All His Angels ", " in Heaven "},
    {" with bog and all his holy angels and saints ", " in Heaven "},
    {" with bog and all his angels and saints ", " in Heaven "},
    {" with bog and all his holy angels ", " in Heaven "},
    {" with bog and all his angels ", " in Heaven "},
    {" groodied ", " breasted "},
    {" litsoed ", " faced "},
    {" oobivatted ", " killed "},
    {" oobivatting ", " killing "},
    {" oomnier ", " smarter "},
    {" oomniest ", " smartest "},
    {" pooglies ", " frightens "},
};

}  // namespace

const PhrasePass Pass_extra_cap_n{"Pass_extra_cap_n", cap_pairs};
const PhrasePass Pass_extra_low_n{"Pass_extra_low_n", low_pairs};

}  // namespace velkish
