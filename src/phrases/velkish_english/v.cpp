#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_v_cap_n{"Pass_v_cap_n", {}};
const PhrasePass Pass_v_low_n{"Pass_v_low_n", {}};

}  // namespace velkish
