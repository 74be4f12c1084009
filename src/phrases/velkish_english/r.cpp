/*
 * Supplies the two R passes, which hold no pairs to apply.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_r_cap_n{"Pass_r_cap_n", {}};
const PhrasePass Pass_r_low_n{"Pass_r_low_n", {}};

}  // namespace velkish
