#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_i_cap_n{"Pass_i_cap_n", {}};
const PhrasePass Pass_i_low_n{"Pass_i_low_n", {}};

}  // namespace velkish
