#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_h_cap_n{"Pass_h_cap_n", {}};
const PhrasePass Pass_h_low_n{"Pass_h_low_n", {}};

}  // namespace velkish
