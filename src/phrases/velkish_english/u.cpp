#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_u_cap_n{"Pass_u_cap_n", {}};
const PhrasePass Pass_u_low_n{"Pass_u_low_n", {}};

}  // namespace velkish
