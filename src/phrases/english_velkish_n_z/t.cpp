#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

const PhrasePass Pass_t_cap_e{"Pass_t_cap_e", {}};
const PhrasePass Pass_t_low_e{"Pass_t_low_e", {}};

}  // namespace velkish
