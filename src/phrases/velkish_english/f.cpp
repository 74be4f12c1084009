#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_f_cap_n{"Pass_f_cap_n", {}};
const PhrasePass Pass_f_low_n{"Pass_f_low_n", {}};

}  // namespace velkish
