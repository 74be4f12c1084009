#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_y_cap_n{"Pass_y_cap_n", {}};
const PhrasePass Pass_y_low_n{"Pass_y_low_n", {}};

}  // namespace velkish
