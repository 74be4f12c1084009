#pragma once
// Punctuation spacing and literal markers: pass_punct sets every known mark,
// line break and tab between spaces so that each word stands between spaces;
// pass_ditch_literal takes those spaces out again and deletes every "|".

#include "text/pass.hpp"

namespace velkish {

extern const PhrasePass pass_punct;          // 31 pairs
extern const PhrasePass pass_ditch_literal;  // 32 pairs

}  // namespace velkish
