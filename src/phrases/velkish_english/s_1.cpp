/*
 * Defines the first S group, whose empty passes replace nothing.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_s_1_cap_n{"Pass_s_1_cap_n", {}};
const PhrasePass Pass_s_1_low_n{"Pass_s_1_low_n", {}};

}  // namespace velkish
