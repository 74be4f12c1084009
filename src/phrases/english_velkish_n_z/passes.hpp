#pragma once
// English-to-Velkish phrase passes of n to z.
// Pass_<group>_<case>_<input>: case cap holds pairs that begin with a capital
// (no space in front), low pairs between spaces that begin in lower case;
// input n is Velkish text, e is English text.

#include "text/pass.hpp"

namespace velkish {

extern const PhrasePass Pass_n_cap_e;
extern const PhrasePass Pass_n_low_e;
extern const PhrasePass Pass_o_cap_e;
extern const PhrasePass Pass_o_low_e;
extern const PhrasePass Pass_p_cap_e;
extern const PhrasePass Pass_p_low_e;
extern const PhrasePass Pass_q_cap_e;
extern const PhrasePass Pass_q_low_e;
extern const PhrasePass Pass_r_cap_e;
extern const PhrasePass Pass_r_low_e;
extern const PhrasePass Pass_s_1_cap_e;
extern const PhrasePass Pass_s_1_low_e;
extern const PhrasePass Pass_s_2_cap_e;
extern const PhrasePass Pass_s_2_low_e;
extern const PhrasePass Pass_t_cap_e;
extern const PhrasePass Pass_t_low_e;
extern const PhrasePass Pass_u_cap_e;
extern const PhrasePass Pass_u_low_e;
extern const PhrasePass Pass_v_cap_e;
extern const PhrasePass Pass_v_low_e;
extern const PhrasePass Pass_w_cap_e;
extern const PhrasePass Pass_w_low_e;
extern const PhrasePass Pass_x_cap_e;
extern const PhrasePass Pass_x_low_e;
extern const PhrasePass Pass_y_cap_e;
extern const PhrasePass Pass_y_low_e;
extern const PhrasePass Pass_z_cap_e;
extern const PhrasePass Pass_z_low_e;

}  // namespace velkish
