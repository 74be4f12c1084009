/*
 * Turns forms of sing, song and mumble into Velkish words starting with w, one pass per letter
 * case. Forms are listed singly, since an irregular one such as " sang " to " warbled " follows no
 * suffix rule.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Singing ", "Warbling "},
    {"Sang ", "Warbled "},
    {"Song ", "Warble "},
    {"Songs ", "Warbles "},
};

constexpr PhrasePair low_pairs[] = {
    {" singing ", " warbling "},
    {" sang ", " warbled "},
    {" mumbled ", " wonked "},
    {" mumbles ", " wonks "},
    {" mumble ", " wonk "},
    {" mumbling ", " wonking "},
    {" song ", " warble "},
    {" songs ", " warbles "},
};

}  // namespace

const PhrasePass Pass_w_cap_e{"Pass_w_cap_e", cap_pairs};
const PhrasePass Pass_w_low_e{"Pass_w_low_e", low_pairs};

}  // namespace velkish
