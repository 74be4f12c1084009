#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_h_cap_e{"Pass_h_cap_e", {}};
const PhrasePass Pass_h_low_e{"Pass_h_low_e", {}};

}  // namespace velkish
