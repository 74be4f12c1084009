#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_z_cap_n{"Pass_z_cap_n", {}};
const PhrasePass Pass_z_low_n{"Pass_z_low_n", {}};

}  // namespace velkish
