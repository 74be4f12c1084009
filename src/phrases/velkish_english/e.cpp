#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_e_cap_n{"Pass_e_cap_n", {}};
const PhrasePass Pass_e_low_n{"Pass_e_low_n", {}};

}  // namespace velkish
