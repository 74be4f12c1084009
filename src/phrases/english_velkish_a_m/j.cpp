#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_j_cap_e{"Pass_j_cap_e", {}};
const PhrasePass Pass_j_low_e{"Pass_j_low_e", {}};

}  // namespace velkish
