#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_k_cap_n{"Pass_k_cap_n", {}};
const PhrasePass Pass_k_low_n{"Pass_k_low_n", {}};

}  // namespace velkish
