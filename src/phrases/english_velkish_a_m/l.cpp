#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_l_cap_e{"Pass_l_cap_e", {}};
const PhrasePass Pass_l_low_e{"Pass_l_low_e", {}};

}  // namespace velkish
