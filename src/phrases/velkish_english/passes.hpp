/*
 * Declares the phrase passes that read Velkish, so that the letter files can define them and other
 * code can refer to them. There are 28 groups with a cap and a low pass each, which makes the 56
 * passes that a driver runs for one direction. The order of the lines here has no effect on a
 * translation, since the driver takes its sequence from pass_order.
 */
#pragma once
// Velkish-to-English phrase passes.
// Pass_<group>_<case>_<input>: case cap holds pairs that begin with a capital
// (no space in front), low pairs between spaces that begin in lower case;
// input n is Velkish text, e is English text.

#include "text/pass.hpp"

namespace velkish {

// A const object at namespace scope is private to its file by default. The extern declaration
// gives it external linkage, so a file that defines a pass must include this header first, or
// references from elsewhere would not link.
extern const PhrasePass Pass_extra_cap_n;
extern const PhrasePass Pass_extra_low_n;
extern const PhrasePass Pass_a_cap_n;
extern const PhrasePass Pass_a_low_n;
extern const PhrasePass Pass_b_cap_n;
extern const PhrasePass Pass_b_low_n;
extern const PhrasePass Pass_c_cap_n;
extern const PhrasePass Pass_c_low_n;
extern const PhrasePass Pass_d_cap_n;
extern const PhrasePass Pass_d_low_n;
extern const PhrasePass Pass_e_cap_n;
extern const PhrasePass Pass_e_low_n;
extern const PhrasePass Pass_f_cap_n;
extern const PhrasePass Pass_f_low_n;
extern const PhrasePass Pass_g_cap_n;
extern const PhrasePass Pass_g_low_n;
extern const PhrasePass Pass_h_cap_n;
extern const PhrasePass Pass_h_low_n;
extern const PhrasePass Pass_i_cap_n;
extern const PhrasePass Pass_i_low_n;
extern const PhrasePass Pass_j_cap_n;
extern const PhrasePass Pass_j_low_n;
extern const PhrasePass Pass_k_cap_n;
extern const PhrasePass Pass_k_low_n;
extern const PhrasePass Pass_l_cap_n;
extern const PhrasePass Pass_l_low_n;
extern const PhrasePass Pass_m_cap_n;
extern const PhrasePass Pass_m_low_n;
extern const PhrasePass Pass_n_cap_n;
extern const PhrasePass Pass_n_low_n;
extern const PhrasePass Pass_o_cap_n;
extern const PhrasePass Pass_o_low_n;
extern const PhrasePass Pass_p_cap_n;
extern const PhrasePass Pass_p_low_n;
extern const PhrasePass Pass_q_cap_n;
extern const PhrasePass Pass_q_low_n;
extern const PhrasePass Pass_r_cap_n;
extern const PhrasePass Pass_r_low_n;
// S is the one letter split into two groups, so a change to its words may concern four passes
// instead of two.
extern const PhrasePass Pass_s_1_cap_n;
extern const PhrasePass Pass_s_1_low_n;
extern const PhrasePass Pass_s_2_cap_n;
extern const PhrasePass Pass_s_2_low_n;
extern const PhrasePass Pass_t_cap_n;
extern const PhrasePass Pass_t_low_n;
extern const PhrasePass Pass_u_cap_n;
extern const PhrasePass Pass_u_low_n;
extern const PhrasePass Pass_v_cap_n;
extern const PhrasePass Pass_v_low_n;
extern const PhrasePass Pass_w_cap_n;
extern const PhrasePass Pass_w_low_n;
extern const PhrasePass Pass_x_cap_n;
extern const PhrasePass Pass_x_low_n;
extern const PhrasePass Pass_y_cap_n;
extern const PhrasePass Pass_y_low_n;
extern const PhrasePass Pass_z_cap_n;
extern const PhrasePass Pass_z_low_n;

}  // namespace velkish
