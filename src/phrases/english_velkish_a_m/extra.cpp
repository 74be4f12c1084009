/*
 * Replaces a mixed set of words and short phrases, capitalised ones through the first table and
 * lower-case ones through the second. Several English synonyms share one argot word, so the
 * English cannot be recovered from the result. The tables cover the same phrases, and a new one
 * needs a row in each to work in both positions.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

// The two-word phrases match only while both words are still in English: a pass that rewrote
// "clever" alone would have to run after this one, or "More clever " would no longer be found.
constexpr PhrasePair cap_pairs[] = {
    {"Moon ", "Luna "},
    {"In Heaven ", "With Bog and all his angels "},
    {"In heaven ", "With Bog and all his angels "},
    {"Old ", "Starry "},
    {"Ancient ", "Starry "},
    {"Antique ", "Starry "},
    {"Buxom ", "Bolshy-groodied "},
    {"Busty ", "Bolshy-groodied "},
    {"Had thrown ", "Had brosayed "},
    {"Have thrown ", "Have brosayed "},
    {"Faced ", "Litsoed "},
    {"Confronted ", "Litsoed "},
    {"Killed ", "Oobivatted "},
    {"Slew ", "Oobivatted "},
    {"Murdered ", "Oobivatted "},
    {"Killing ", "Oobivatting "},
    {"Slaying ", "Oobivatting "},
    {"Murdering ", "Oobivatting "},
    {"Smarter ", "Oomnier "},
    {"More clever ", "Oomnier "},
    {"More intelligent ", "Oomnier "},
    {"Brainier ", "Oomnier "},
    {"Smartest ", "Oomniest "},
    {"Most clever ", "Oomniest "},
    {"Most intelligent ", "Oomniest "},
    {"Brainiest ", "Oomniest "},
    {"Frightens ", "Pooglies "},
    {"Scares ", "Pooglies "},
    {"Terrifies ", "Pooglies "},
};

// "Luna" and "Bog" keep their capital even in mid-sentence. "Heaven" has a row for each spelling
// because the pairs differ by case.
constexpr PhrasePair low_pairs[] = {
    {" moon ", " Luna "},
    {" in heaven ", " with Bog and all his angels "},
    {" in Heaven ", " with Bog and all his angels "},
    {" old ", " starry "},
    {" ancient ", " starry "},
    {" antique ", " starry "},
    {" buxom ", " bolshy-groodied "},
    {" busty ", " bolshy-groodied "},
    {" had thrown ", " had brosayed "},
    {" have thrown ", " have brosayed "},
    {" faced ", " litsoed "},
    {" confronted ", " litsoed "},
    {" killed ", " oobivatted "},
    {" slew ", " oobivatted "},
    {" murdered ", " oobivatted "},
    {" killing ", " oobivatting "},
    {" slaying ", " oobivatting "},
    {" murdering ", " oobivatting "},
    {" smarter ", " oomnier "},
    {" more clever ", " oomnier "},
    {" more intelligent ", " oomnier "},
    {" brainier ", " oomnier "},
    {" smartest ", " oomniest "},
    {" most clever ", " oomniest "},
    {" most intelligent ", " oomniest "},
    {" brainiest ", " oomniest "},
    {" frightens ", " pooglies "},
    {" scares ", " pooglies "},
    {" terrifies ", " pooglies "},
};

}  // namespace

const PhrasePass Pass_extra_cap_e{"Pass_extra_cap_e", cap_pairs};
const PhrasePass Pass_extra_low_e{"Pass_extra_low_e", low_pairs};

}  // namespace velkish
