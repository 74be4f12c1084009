#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_a_cap_e{"Pass_a_cap_e", {}};
const PhrasePass Pass_a_low_e{"Pass_a_low_e", {}};

}  // namespace velkish
