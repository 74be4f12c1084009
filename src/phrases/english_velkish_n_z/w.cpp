#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_w_cap_e{"Pass_w_cap_e", {}};
const PhrasePass Pass_w_low_e{"Pass_w_low_e", {}};

}  // namespace velkish
