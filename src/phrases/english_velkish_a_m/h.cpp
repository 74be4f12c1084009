/*
 * Replaces words of praise, crying, small money and corniness, with a table each for capitalised
 * and lower-case forms.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Chickenfeed ", "Hen-korm "},
    {"Peanuts ", "Hen-korm "},
    {"Cry ", "Horn "},
    {"Cried ", "Horned "},
    {"Crying ", "Horning "},
    {"Cries ", "Horns "},
    {"Well ", "Horrorshow "},
    {"Excellent ", "Horrorshow "},
    {"Super ", "Horrorshow "},
    {"Corny ", "Hound-and-horny "},
    {"Lame ", "Hound-and-horny "},
};

// Four words, " good ", " well ", " excellent " and " super ", end as the same " horrorshow ", so
// adjective and adverb are no longer told apart afterwards.
constexpr PhrasePair low_pairs[] = {
    {" chickenfeed ", " hen-korm "},
    {" peanuts ", " hen-korm "},
    {" cry ", " horn "},
    {" cried ", " horned "},
    {" crying ", " horning "},
    {" cries ", " horns "},
    {" good ", " horrorshow "},
    {" well ", " horrorshow "},
    {" excellent ", " horrorshow "},
    {" super ", " horrorshow "},
    {" corny ", " hound-and-horny "},
    {" lame ", " hound-and-horny "},
};

}  // namespace

const PhrasePass Pass_h_cap_e{"Pass_h_cap_e", cap_pairs};
const PhrasePass Pass_h_low_e{"Pass_h_low_e", low_pairs};

}  // namespace velkish
