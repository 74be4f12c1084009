/*
 * Both passes here have an empty table and replace nothing.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_c_cap_e{"Pass_c_cap_e", {}};
const PhrasePass Pass_c_low_e{"Pass_c_low_e", {}};

}  // namespace velkish
