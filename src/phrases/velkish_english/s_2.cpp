/*
 * Defines the second S group, also with no pairs to run.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_s_2_cap_n{"Pass_s_2_cap_n", {}};
const PhrasePass Pass_s_2_low_n{"Pass_s_2_low_n", {}};

}  // namespace velkish
