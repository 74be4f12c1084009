#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_d_cap_n{"Pass_d_cap_n", {}};
const PhrasePass Pass_d_low_n{"Pass_d_low_n", {}};

}  // namespace velkish
