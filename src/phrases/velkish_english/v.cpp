/*
 * Rewrites Velkish V words as English through a capitalised and a lower-case table. The two do not
 * mirror each other: the lower-case one chooses between "saw" and "seen" by the word in front,
 * which the other does not look at.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// Finds are whole spellings with no shared stem, so each variant needs its own pair: "Vreded " and
// "Vredded " both give "Damaged ". "Viddied " gives "Seen " here, whatever stands before it.
constexpr PhrasePair cap_pairs[] = {
    {"Vareet ", "Cook up "},
    {"Vareeted ", "Cooked up "},
    {"Vareeting ", "Cooking up "},
    {"Vareets ", "Cooks up "},
    {"Vaysay ", "Washroom "},
    {"Vaysays ", "Washrooms "},
    {"Veck ", "Person "},
    {"Vecks ", "Men "},
    {"Vellocet ", "Cocaine "},
    {"Vellocets ", "Cocaine "},
    {"Veshch ", "Thing "},
    {"Veshches ", "Things "},
    {"Viddy ", "See "},
    {"Viddyed ", "Seen "},
    {"Viddied ", "Seen "},
    {"Viddying ", "Seeing "},
    {"Viddys ", "Sees "},
    {"Viddies ", "Sees "},
    {"Voloss ", "Hair "},
    {"Volosses ", "Hairs "},
    {"Vonied ", "Smelled "},
    {"Vonny ", "Smelly "},
    {"Von ", "Smell "},
    {"Vons ", "Smells "},
    {"Vred ", "Damage "},
    {"Vreded ", "Damaged "},
    {"Vredded ", "Damaged "},
    {"Vreding ", "Damaging "},
    {"Vredding ", "Damaging "},
    {"Vreds ", "Damages "},
    {"Velkishs ", "Teens "},
    {"Velkish ", "Teen "},
};

constexpr PhrasePair low_pairs[] = {
    {" vareet ", " cook up "},
    {" vareeted ", " cooked up "},
    {" vareeting ", " cooking up "},
    {" vareets ", " cooks up "},
    {" vaysay ", " washroom "},
    {" vaysays ", " washrooms "},
    {" veck ", " person "},
    {" vecks ", " men "},
    {" vellocet ", " cocaine "},
    {" vellocets ", " cocaine "},
    {" veshch ", " thing "},
    {" veshches ", " things "},
    {" viddy ", " see "},
    {" had viddied ", " had seen "},
    {" had viddyed ", " had seen "},
    {" has viddied ", " has seen "},
    {" has viddyed ", " has seen "},
    {" have viddied ", " have seen "},
    {" have viddyed ", " have seen "},
    {"Had viddied ", "Had seen "},
    {"Had viddyed ", "Had seen "},
    {"Has viddied ", "Has seen "},
    {"Has viddyed ", "Has seen "},
    {"Have viddied ", "Have seen "},
    {"Have viddyed ", "Have seen "},
    {" viddyed ", " saw "},
    {" viddied ", " saw "},
    {" viddying ", " seeing "},
    {" viddys ", " sees "},
    {" viddies ", " sees "},
    {" voloss ", " hair "},
    {" volosses ", " hairs "},
    {" vonied ", " smelled "},
    {" vonny ", " smelly "},
    {" von ", " smell "},
    {" vons ", " smells "},
    {" vred ", " damage "},
    {" vreded ", " damaged "},
    {" vredded ", " damaged "},
    {" vreding ", " damaging "},
    {" vredding ", " damaging "},
    {" vreds ", " damages "},
    {" velkishs ", " teens "},
    {" velkish ", " teen "},
};

}  // namespace

const PhrasePass Pass_v_cap_n{"Pass_v_cap_n", cap_pairs};
const PhrasePass Pass_v_low_n{"Pass_v_low_n", low_pairs};

}  // namespace velkish
