/*
 * Defines two passes that have a name but no pairs.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_b_cap_e{"Pass_b_cap_e", {}};
const PhrasePass Pass_b_low_e{"Pass_b_low_e", {}};

}  // namespace velkish
