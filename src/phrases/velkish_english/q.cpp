/*
 * Both passes are empty and leave the buffer as it was.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_q_cap_n{"Pass_q_cap_n", {}};
const PhrasePass Pass_q_low_n{"Pass_q_low_n", {}};

}  // namespace velkish
