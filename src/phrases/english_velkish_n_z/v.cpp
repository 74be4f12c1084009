/*
 * Defines both v passes with empty pair lists, so neither holds a replacement.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_v_cap_e{"Pass_v_cap_e", {}};
const PhrasePass Pass_v_low_e{"Pass_v_low_e", {}};

}  // namespace velkish
