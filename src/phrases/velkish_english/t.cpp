#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_t_cap_n{"Pass_t_cap_n", {}};
const PhrasePass Pass_t_low_n{"Pass_t_low_n", {}};

}  // namespace velkish
