#pragma once
// The article passes: "a" before a vowel letter becomes "an", "an" before any
// other letter becomes "a", judged by the next word's first letter alone.
// Run in the order low, mid, cap.

#include "text/pass.hpp"

namespace velkish {

extern const PhrasePass Pass_a_an_low;  // " a " / " an " before a lowercase letter
extern const PhrasePass Pass_a_an_mid;  // "A " / "An " before a lowercase letter
extern const PhrasePass Pass_a_an_cap;  // "A " / "An " before a capital letter

}  // namespace velkish
