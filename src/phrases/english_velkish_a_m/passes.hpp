#pragma once
// English-to-Velkish phrase passes of the extra group and a to m.
// Pass_<group>_<case>_<input>: case cap holds pairs that begin with a capital
// (no space in front), low pairs between spaces that begin in lower case;
// input n is Velkish text, e is English text.

#include "text/pass.hpp"

namespace velkish {

extern const PhrasePass Pass_extra_cap_e;
extern const PhrasePass Pass_extra_low_e;
extern const PhrasePass Pass_a_cap_e;
extern const PhrasePass Pass_a_low_e;
extern const PhrasePass Pass_b_cap_e;
extern const PhrasePass Pass_b_low_e;
extern const PhrasePass Pass_c_cap_e;
extern const PhrasePass Pass_c_low_e;
extern const PhrasePass Pass_d_cap_e;
extern const PhrasePass Pass_d_low_e;
extern const PhrasePass Pass_e_cap_e;
extern const PhrasePass Pass_e_low_e;
extern const PhrasePass Pass_f_cap_e;
extern const PhrasePass Pass_f_low_e;
extern const PhrasePass Pass_g_cap_e;
extern const PhrasePass Pass_g_low_e;
extern const PhrasePass Pass_h_cap_e;
extern const PhrasePass Pass_h_low_e;
extern const PhrasePass Pass_i_cap_e;
extern const PhrasePass Pass_i_low_e;
extern const PhrasePass Pass_j_cap_e;
extern const PhrasePass Pass_j_low_e;
extern const PhrasePass Pass_k_cap_e;
extern const PhrasePass Pass_k_low_e;
extern const PhrasePass Pass_l_cap_e;
extern const PhrasePass Pass_l_low_e;
extern const PhrasePass Pass_m_cap_e;
extern const PhrasePass Pass_m_low_e;

}  // namespace velkish
