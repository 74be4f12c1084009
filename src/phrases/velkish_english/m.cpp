#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_m_cap_n{"Pass_m_cap_n", {}};
const PhrasePass Pass_m_low_n{"Pass_m_low_n", {}};

}  // namespace velkish
