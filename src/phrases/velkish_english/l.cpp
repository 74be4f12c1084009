/*
 * Turns Velkish words starting with l into English, one pass per letter case over the same
 * vocabulary. It accepts more spellings than the opposite l tables produce: " litsoes " is read
 * like " litsos ", and " lubbilubb " like " lubbilub ".
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Lomticked ", "Pieced "},
    {"Lomticking ", "Piecing "},
    {"Lapa ", "Paw "},
    {"Lapas ", "Paws "},
    {"Lewdies ", "People "},
    {"Lighter ", "Crone "},
    {"Litso ", "Face "},
    {"Litsos ", "Faces "},
    {"Litsoes ", "Faces "},
    {"Lomtick ", "Piece "},
    {"Lomticks ", "Pieces "},
    {"Lovet ", "Catch "},
    {"Loveted ", "Caught "},
    {"Loveting ", "Catching "},
    {"Lovets ", "Catches "},
    {"Lubbilubbing ", "Making love "},
    {"Lubbilubb ", "Make love "},
    {"Lubbilub ", "Make love "},
    {"Lubbilubbed ", "Made love "},
    {"Lubbilubed ", "Made love "},
    {"Lubbilubbs ", "Makes love "},
    {"Lubbilubs ", "Makes love "},
    {"Luscious glory ", "Hair "},
};

// Adding a form means adding a whole pair, since no ending is worked out: " lubbilubed " and "
// lubbilubbed " each need their own. A two-word key such as " luscious glory " matches only with
// exactly one space between the words, so a line break there prevents it.
constexpr PhrasePair low_pairs[] = {
    {" lomticked ", " pieced "},
    {" lomticking ", " piecing "},
    {" lapa ", " paw "},
    {" lapas ", " paws "},
    {" lewdies ", " people "},
    {" lighter ", " crone "},
    {" litso ", " face "},
    {" litsos ", " faces "},
    {" litsoes ", " faces "},
    {" lomtick ", " piece "},
    {" lomticks ", " pieces "},
    {" lovet ", " catch "},
    {" loveted ", " caught "},
    {" loveting ", " catching "},
    {" lovets ", " catches "},
    {" lubbilubbing ", " making love "},
    {" lubbilubb ", " make love "},
    {" lubbilub ", " make love "},
    {" lubbilubbed ", " made love "},
    {" lubbilubed ", " made love "},
    {" lubbilubbs ", " makes love "},
    {" lubbilubs ", " makes love "},
    {" luscious glory ", " hair "},
};

}  // namespace

const PhrasePass Pass_l_cap_n{"Pass_l_cap_n", cap_pairs};
const PhrasePass Pass_l_low_n{"Pass_l_low_n", low_pairs};

}  // namespace velkish
