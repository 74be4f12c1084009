#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_l_cap_n{"Pass_l_cap_n", {}};
const PhrasePass Pass_l_low_n{"Pass_l_low_n", {}};

}  // namespace velkish
