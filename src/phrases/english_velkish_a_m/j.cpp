/*
 * Replaces the words for jam, jelly and life, singular and plural, in a capitalised and a
 * lower-case table.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Jam ", "Jammiwam "},
    {"Jelly ", "Jammiwam "},
    {"Jams ", "Jammiwams "},
    {"Jellies ", "Jammiwams "},
    {"Life ", "Jeezny "},
    {"Lives ", "Jeeznies "},
};

// " lives " matches as a verb too, and becomes " jeeznies " either way.
constexpr PhrasePair low_pairs[] = {
    {" jam ", " jammiwam "},
    {" jelly ", " jammiwam "},
    {" jams ", " jammiwams "},
    {" jellies ", " jammiwams "},
    {" life ", " jeezny "},
    {" lives ", " jeeznies "},
};

}  // namespace

const PhrasePass Pass_j_cap_e{"Pass_j_cap_e", cap_pairs};
const PhrasePass Pass_j_low_e{"Pass_j_low_e", low_pairs};

}  // namespace velkish
