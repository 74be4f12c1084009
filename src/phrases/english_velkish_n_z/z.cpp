#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_z_cap_e{"Pass_z_cap_e", {}};
const PhrasePass Pass_z_low_e{"Pass_z_low_e", {}};

}  // namespace velkish
