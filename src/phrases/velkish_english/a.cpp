#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_a_cap_n{"Pass_a_cap_n", {}};
const PhrasePass Pass_a_low_n{"Pass_a_low_n", {}};

}  // namespace velkish
