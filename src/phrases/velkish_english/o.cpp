#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_o_cap_n{"Pass_o_cap_n", {}};
const PhrasePass Pass_o_low_n{"Pass_o_low_n", {}};

}  // namespace velkish
