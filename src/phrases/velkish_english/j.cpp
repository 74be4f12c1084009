/*
 * Turns Velkish words starting with j into English, one pass per letter case; both plural
 * spellings of one word, " jeeznys " and " jeeznies ", give " lives ".
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Jammiwam ", "Jam "},
    {"Jammiwams ", "Jams "},
    {"Jeezny ", "Life "},
    {"Jeeznys ", "Lives "},
    {"Jeeznies ", "Lives "},
};

constexpr PhrasePair low_pairs[] = {
    {" jammiwam ", " jam "},
    {" jammiwams ", " jams "},
    {" jeezny ", " life "},
    {" jeeznys ", " lives "},
    {" jeeznies ", " lives "},
};

}  // namespace

const PhrasePass Pass_j_cap_n{"Pass_j_cap_n", cap_pairs};
const PhrasePass Pass_j_low_n{"Pass_j_low_n", low_pairs};

}  // namespace velkish
