/*
 * Puts "ultra-" before violence and violent in either case; the result " ultra-violence " no
 * longer contains the key " violence ", so another run would not add a second prefix.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Violence ", "Ultra-violence "},
    {"Violent ", "Ultra-violent "},
};

constexpr PhrasePair low_pairs[] = {
    {" violence ", " ultra-violence "},
    {" violent ", " ultra-violent "},
};

}  // namespace

const PhrasePass Pass_u_cap_e{"Pass_u_cap_e", cap_pairs};
const PhrasePass Pass_u_low_e{"Pass_u_low_e", low_pairs};

}  // namespace velkish
