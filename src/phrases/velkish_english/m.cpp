/*
 * Turns Velkish words starting with m into English, with parallel capitalised and lower-case
 * tables that each feed their own pass. The English side is written out for every form, which lets
 * irregular plurals such as " moodges " to " men " and " millicents " to " policemen " work
 * without grammar rules.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Molokoed ", "Milked "},
    {"Molokoes ", "Milks "},
    {"Molokoing ", "Milking "},
    {"Merzkiest ", "Filthiest "},
    {"Messeliest ", "Fanciest "},
    {"Masloed ", "Buttered "},
    {"Malchick ", "Boy "},
    {"Malchicks ", "Boys "},
    {"Malenky ", "Little "},
    {"Maslo ", "Butter "},
    {"Merzky ", "Filthy "},
    {"Messel ", "Thought "},
    {"Messels ", "Thoughts "},
    {"Mesto ", "Place "},
    {"Mestos ", "Places "},
    {"Mestoes ", "Places "},
    {"Millicent ", "Policeman "},
    {"Millicents ", "Policemen "},
    {"Minoota ", "Minute "},
    {"Minootas ", "Minutes "},
    {"Molodoy ", "Young "},
    {"Moloko ", "Milk "},
    {"Moodge ", "Man "},
    {"Moodges ", "Men "},
    {"Morder ", "Nose "},
    {"Morders ", "Noses "},
    {"Mounch ", "Snack "},
    {"Mounches ", "Snacks "},
    {"Mozg ", "Brain "},
    {"Mozggies ", "Brains "},
};

// Neighbouring words share one space, which belongs to both keys: in " malenky malchick " the
// first key ends on the same space with which " malchick " begins. Because " little " keeps that
// space, the second key can still be found afterwards. A word that ends the text with no space or
// spaced mark after it does not match.
constexpr PhrasePair low_pairs[] = {
    {" molokoed ", " milked "},
    {" molokoes ", " milks "},
    {" molokoing ", " milking "},
    {" merzkiest ", " filthiest "},
    {" messeliest ", " fanciest "},
    {" masloed ", " buttered "},
    {" malchick ", " boy "},
    {" malchicks ", " boys "},
    {" malenky ", " little "},
    {" maslo ", " butter "},
    {" merzky ", " filthy "},
    {" messel ", " thought "},
    {" messels ", " thoughts "},
    {" mesto ", " place "},
    {" mestos ", " places "},
    {" mestoes ", " places "},
    {" millicent ", " policeman "},
    {" millicents ", " policemen "},
    {" minoota ", " minute "},
    {" minootas ", " minutes "},
    {" molodoy ", " young "},
    {" moloko ", " milk "},
    {" moodge ", " man "},
    {" moodges ", " men "},
    {" morder ", " nose "},
    {" morders ", " noses "},
    {" mounch ", " snack "},
    {" mounches ", " snacks "},
    {" mozg ", " brain "},
    {" mozggies ", " brains "},
};

}  // namespace

const PhrasePass Pass_m_cap_n{"Pass_m_cap_n", cap_pairs};
const PhrasePass Pass_m_low_n{"Pass_m_low_n", low_pairs};

}  // namespace velkish
