/*
 * Defines both c passes with empty pair lists, so neither holds a replacement.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_c_cap_n{"Pass_c_cap_n", {}};
const PhrasePass Pass_c_low_n{"Pass_c_low_n", {}};

}  // namespace velkish
