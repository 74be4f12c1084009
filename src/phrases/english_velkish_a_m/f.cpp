#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

const PhrasePass Pass_f_cap_e{"Pass_f_cap_e", {}};
const PhrasePass Pass_f_low_e{"Pass_f_low_e", {}};

}  // namespace velkish
