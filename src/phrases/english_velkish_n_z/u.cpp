#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_u_cap_e{"Pass_u_cap_e", {}};
const PhrasePass Pass_u_low_e{"Pass_u_low_e", {}};

}  // namespace velkish
