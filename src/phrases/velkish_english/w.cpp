#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_w_cap_n{"Pass_w_cap_n", {}};
const PhrasePass Pass_w_low_n{"Pass_w_low_n", {}};

}  // namespace velkish
