#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_j_cap_n{"Pass_j_cap_n", {}};
const PhrasePass Pass_j_low_n{"Pass_j_low_n", {}};

}  // namespace velkish
