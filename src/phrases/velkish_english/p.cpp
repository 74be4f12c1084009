/*
 * Defines two passes without pairs, so running them changes no text.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_p_cap_n{"Pass_p_cap_n", {}};
const PhrasePass Pass_p_low_n{"Pass_p_low_n", {}};

}  // namespace velkish
