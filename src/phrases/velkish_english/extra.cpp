#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_extra_cap_n{"Pass_extra_cap_n", {}};
const PhrasePass Pass_extra_low_n{"Pass_extra_low_n", {}};

}  // namespace velkish
