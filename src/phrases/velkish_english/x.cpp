/*
 * Defines the X passes with empty tables, so neither alters text.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

const PhrasePass Pass_x_cap_n{"Pass_x_cap_n", {}};
const PhrasePass Pass_x_low_n{"Pass_x_low_n", {}};

}  // namespace velkish
