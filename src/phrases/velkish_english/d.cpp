/*
 * Turns Velkish words starting with d into English through two tables with the same vocabulary,
 * one for capitalised and one for lower-case words, each held by its own pass. Spelling variants
 * are listed beside the regular forms, so " domies " and " domys " both give " houses ".
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// Without a front space, a key can match at the very start of the text, where no space precedes
// the word. The closing space is still required, and it separates "Ded " from "Deds ".
constexpr PhrasePair cap_pairs[] = {
    {"Droogy ", "Friendly "},
    {"Droogie ", "Friendly "},
    {"Dama ", "Lady "},
    {"Damas ", "Ladies "},
    {"Ded ", "Old man "},
    {"Deds ", "Old men "},
    {"Deng ", "Money "},
    {"Devotchka ", "Girl "},
    {"Devotchkas ", "Girls "},
    {"Dobby ", "Good "},
    {"Dook ", "Ghost "},
    {"Dooks ", "Ghosts "},
    {"Domies ", "Houses "},
    {"Domy ", "House "},
    {"Domys ", "Houses "},
    {"Dorogoy ", "Valuable "},
    {"Dorogoys ", "Valuables "},
    {"Drat ", "Fight "},
    {"Drated ", "Fought "},
    {"Drats ", "Fights "},
    {"Dratsing ", "Fighting "},
    {"Dratted ", "Fought "},
    {"Drencrom ", "Drugs "},
    {"Drencroms ", "Drugs "},
    {"Drencrommed ", "Drugged "},
    {"Drencromming ", "Drugging "},
    {"Droog ", "Friend "},
    {"Droogs ", "Friends "},
    {"Dung ", "Defecate "},
    {"Dunged ", "Defecated "},
    {"Dunging ", "Defecating "},
    {"Dungs ", "Defecates "},
    {"Dva ", "Two "},
};

// The front space is essential for short keys: "ded " would also be found at the end of "added "
// and turn it into "adold man ". One word may become two, as " ded " does here.
constexpr PhrasePair low_pairs[] = {
    {" droogy ", " friendly "},
    {" droogie ", " friendly "},
    {" dama ", " lady "},
    {" damas ", " ladies "},
    {" ded ", " old man "},
    {" deds ", " old men "},
    {" deng ", " money "},
    {" devotchka ", " girl "},
    {" devotchkas ", " girls "},
    {" dobby ", " good "},
    {" dook ", " ghost "},
    {" dooks ", " ghosts "},
    {" domies ", " houses "},
    {" domy ", " house "},
    {" domys ", " houses "},
    {" dorogoy ", " valuable "},
    {" dorogoys ", " valuables "},
    {" drat ", " fight "},
    {" drated ", " fought "},
    {" drats ", " fights "},
    {" dratsing ", " fighting "},
    {" dratted ", " fought "},
    {" drencrom ", " drugs "},
    {" drencroms ", " drugs "},
    {" drencrommed ", " drugged "},
    {" drencromming ", " drugging "},
    {" droog ", " friend "},
    {" droogs ", " friends "},
    {" dung ", " defecate "},
    {" dunged ", " defecated "},
    {" dunging ", " defecating "},
    {" dungs ", " defecates "},
    {" dva ", " two "},
};

}  // namespace

const PhrasePass Pass_d_cap_n{"Pass_d_cap_n", cap_pairs};
const PhrasePass Pass_d_low_n{"Pass_d_low_n", low_pairs};

}  // namespace velkish
