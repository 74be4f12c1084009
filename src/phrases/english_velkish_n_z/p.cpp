/*
 * Defines both p passes with empty pair lists, so neither holds a replacement.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_p_cap_e{"Pass_p_cap_e", {}};
const PhrasePass Pass_p_low_e{"Pass_p_low_e", {}};

}  // namespace velkish
