#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_n_cap_n{"Pass_n_cap_n", {}};
const PhrasePass Pass_n_low_n{"Pass_n_low_n", {}};

}  // namespace velkish
