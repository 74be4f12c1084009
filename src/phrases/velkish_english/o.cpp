/*
 * Turns Velkish words under O into English with two tables, one for capitalised words and one for
 * lower-case ones. Each table becomes a pass whose pairs run from top to bottom, each over the
 * whole buffer as the pairs above left it. A phrase must therefore stand above any shorter find it
 * contains.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// The space that ends each find keeps "Okno " from matching the start of "Oknoes "; the
// replacement puts that space back.
constexpr PhrasePair cap_pairs[] = {
    {"Oozied ", "Chained "},
    {"Oozying ", "Chaining "},
    {"Oddy knocky ", "Lonesome "},
    {"Odin ", "One "},
    {"Okno ", "Window "},
    {"Oknoes ", "Windows "},
    {"Oknos ", "Windows "},
    {"Oobivat ", "Kill "},
    {"Oobivated ", "Killed "},
    {"Oobivating ", "Killing "},
    {"Oobivats ", "Kills "},
    {"Ookadeet ", "Leave "},
    {"Ookadetted ", "Left "},
    {"Ookadeeties ", "Leaves "},
    {"Ooko ", "Ear "},
    {"Ookos ", "Ears "},
    {"Ookoes ", "Ears "},
    {"Oomny ", "Clever "},
    {"Oozhassny ", "Terrible "},
    {"Oozy ", "Chain "},
    {"Oozys ", "Chains "},
    {"Oozies ", "Chains "},
    {"Osooshied ", "Wiped "},
    {"Osooshing ", "Wiping "},
    {"Osoosh ", "Wipe "},
    {"Osooshed ", "Wiped "},
    {"Osooshes ", "Wipes "},
    {"Osooshs ", "Wipes "},
    {"Otchkies ", "Eyeglasses "},
    {"Otchky ", "Eyeglass "},
};

// " on my oddy knocky " has to come before " oddy knocky ", or the text would end as " on my
// lonesome " instead of " alone ". The "On my" form must also stay above it, because oddy is still
// lower case there and the shorter find would match.
constexpr PhrasePair low_pairs[] = {
    {" oozied ", " chained "},
    {" oozying ", " chaining "},
    {" on my oddy knocky ", " alone "},
    {"On my oddy knocky ", "Alone "},
    {" oddy knocky ", " lonesome "},
    {" odin ", " one "},
    {" okno ", " window "},
    {" oknoes ", " windows "},
    {" oknos ", " windows "},
    {" oobivat ", " kill "},
    {" oobivated ", " killed "},
    {" oobivating ", " killing "},
    {" oobivats ", " kills "},
    {" ookadeet ", " leave "},
    {" ookadetted ", " left "},
    {" ookadeet ", " leaving "},
    {" ookadeeties ", " leaves "},
    {" ooko ", " ear "},
    {" ookos ", " ears "},
    {" ookoes ", " ears "},
    {" oomny ", " clever "},
    {" oozhassny ", " terrible "},
    {" oozy ", " chain "},
    {" oozys ", " chains "},
    {" oozies ", " chains "},
    {" osooshied ", " wiped "},
    {" osooshing ", " wiping "},
    {" osoosh ", " wipe "},
    {" osooshed ", " wiped "},
    {" osooshing ", " wiping "},
    {" osooshes ", " wipes "},
    {" osooshs ", " wipes "},
    {" otchkies ", " eyeglasses "},
    {" otchky ", " eyeglass "},
};

}  // namespace

// The tables are local to this file, so other letters can reuse the names cap_pairs and low_pairs;
// other files reach them through these passes.
const PhrasePass Pass_o_cap_n{"Pass_o_cap_n", cap_pairs};
const PhrasePass Pass_o_low_n{"Pass_o_low_n", low_pairs};

}  // namespace velkish
