/*
 * Defines both r passes with empty pair lists, so neither holds a replacement.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_r_cap_e{"Pass_r_cap_e", {}};
const PhrasePass Pass_r_low_e{"Pass_r_low_e", {}};

}  // namespace velkish
