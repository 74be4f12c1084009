/*
 * Defines both s_2 passes with empty pair lists, so neither holds a replacement.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_s_2_cap_e{"Pass_s_2_cap_e", {}};
const PhrasePass Pass_s_2_low_e{"Pass_s_2_low_e", {}};

}  // namespace velkish
