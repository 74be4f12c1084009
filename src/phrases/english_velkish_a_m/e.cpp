#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_e_cap_e{"Pass_e_cap_e", {}};
const PhrasePass Pass_e_low_e{"Pass_e_low_e", {}};

}  // namespace velkish
