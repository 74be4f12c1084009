/*
 * Supplies the pairs that turn English words and phrases into Velkish ones starting with l, as two
 * tables that each feed one named pass. Both tables hold the same vocabulary, once capitalised and
 * once in lower case. Inflected forms are separate pairs because keys are literal strings: " paw "
 * does not occur in " paws ".
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Pieced ", "Lomticked "},
    {"Piecing ", "Lomticking "},
    {"Paw ", "Lapa "},
    {"Paws ", "Lapas "},
    {"People ", "Lewdies "},
    {"Crone ", "Lighter "},
    {"Face ", "Litso "},
    {"Faces ", "Litsos "},
    {"Piece ", "Lomtick "},
    {"Pieces ", "Lomticks "},
    {"Catch ", "Lovet "},
    {"Caught ", "Loveted "},
    {"Catching ", "Loveting "},
    {"Catches ", "Lovets "},
    {"Making love ", "Lubbilubbing "},
    {"Kissing ", "Lubbilubbing "},
    {"Make love ", "Lubbilub "},
    {"Kiss ", "Lubbilub "},
    {"Made love ", "Lubbilubbed "},
    {"Kissed ", "Lubbilubbed "},
    {"Makes love ", "Lubbilubs "},
    {"Kisses ", "Lubbilubs "},
    {"Hair ", "Luscious glory "},
};

// The leading space keeps a key out of longer words: "face " alone would also be found at the end
// of "surface ". Several keys share one result, so a round trip can change the wording: " kissing
// " becomes " lubbilubbing ", which the opposite l table turns into " making love ".
constexpr PhrasePair low_pairs[] = {
    {" pieced ", " lomticked "},
    {" piecing ", " lomticking "},
    {" paw ", " lapa "},
    {" paws ", " lapas "},
    {" people ", " lewdies "},
    {" crone ", " lighter "},
    {" face ", " litso "},
    {" faces ", " litsos "},
    {" piece ", " lomtick "},
    {" pieces ", " lomticks "},
    {" catch ", " lovet "},
    {" caught ", " loveted "},
    {" catching ", " loveting "},
    {" catches ", " lovets "},
    {" making love ", " lubbilubbing "},
    {" kissing ", " lubbilubbing "},
    {" make love ", " lubbilub "},
    {" kiss ", " lubbilub "},
    {" made love ", " lubbilubbed "},
    {" kissed ", " lubbilubbed "},
    {" makes love ", " lubbilubs "},
    {" kisses ", " lubbilubs "},
    {" hair ", " luscious glory "},
};

}  // namespace

const PhrasePass Pass_l_cap_e{"Pass_l_cap_e", cap_pairs};
const PhrasePass Pass_l_low_e{"Pass_l_low_e", low_pairs};

}  // namespace velkish
