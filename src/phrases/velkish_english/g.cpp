/*
 * Defines both g passes with empty pair lists, so neither holds a replacement.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_g_cap_n{"Pass_g_cap_n", {}};
const PhrasePass Pass_g_low_n{"Pass_g_low_n", {}};

}  // namespace velkish
