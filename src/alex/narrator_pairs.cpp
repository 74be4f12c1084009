/*
 * Holds the word pairs that narrator_pairs() applies to the spaced buffer, in four tables split by
 * how many of the hits are replaced. Every find begins and ends with a space, so it matches whole
 * words only, and capitalised forms have rows of their own. Each pair works on the result of the
 * pairs before it, so the order of rows matters: " super " comes after " good ", or its " real
 * good " would grow to " real real good ". For the same reason the tables must run only once over
 * a buffer. Words between "|" marks stay English in the later passes.
 */
#include "alex/narrator_pairs.hpp"

#include "alex/replace_variants.hpp"
#include "text/replace.hpp"

namespace velkish {

namespace {

// British spellings and the narrator's words, every occurrence.
constexpr PhrasePair group_1_pairs[] = {
    {" color ", " colour "},
    {" Color ", " Colour "},
    {" offense ", " offence "},
    {" Offense ", " Offence "},
    {" program ", " programme "},
    {" Program ", " Programme "},
    {" colors ", " colours "},
    {" Colors ", " Colours "},
    {" coloring ", " colouring "},
    {" colored ", " coloured "},
    {" offenses ", " offences "},
    {" Offenses ", " Offences "},
    {" programs ", " programmes "},
    {" Programs ", " Programmes "},
    {"  red blood ", "  red red blood "},
    {" tv ", " telly "},
    {" young girl ", " youngish girl "},
    {" Young girl ", " Youngish girl "},
    {" young girls ", " youngish girls "},
    {" Young girls ", " Youngish girls "},
    {" Parole Officer ", " Post - Corrective Adviser "},
    {" Parole officer ", " Post - Corrective Adviser "},
    {" parole officer ", " Post - Corrective Adviser "},
    {" parole Officer ", " Post - Corrective Adviser "},
    {" Parole Officers ", " Post - Corrective Advisers "},
    {" Parole officers ", " Post - Corrective Advisers "},
    {" parole officers ", " Post - Corrective Advisers "},
    {" parole Officers ", " Post - Corrective Advisers "},
    {" masturbating ", " stroke stroke stroking away "},
    {" Masturbating ", " Stroke stroke stroking away "},
    {" masturbate ", " stroke stroke stroke away "},
    {" Masturbate ", " Stroke stroke stroke away "},
    {" masturbates ", " stroke stroke strokes away "},
    {" Masturbates ", " Stroke stroke strokes away "},
    {" masturbated ", " stroke stroke stroked away "},
    {" Masturbated ", " Stroke stroke stroked away "},
    {" wanking off ", " stroke stroke stroking away "},
    {" Wanking off ", " Stroke stroke stroking away "},
    {" wank off ", " stroke stroke stroke away "},
    {" Wank off ", " Stroke stroke stroke away "},
    {" wanks off ", " stroke stroke strokes away "},
    {" Wanks off ", " Stroke stroke strokes away "},
    {" wanked off ", " stroke stroke stroked away "},
    {" Wanked off ", " Stroke stroke stroked away "},
    {" whacking off ", " stroke stroke stroking away "},
    {" Whacking off ", " Stroke stroke stroking away "},
    {" whack off ", " stroke stroke stroke away "},
    {" Whack off ", " Stroke stroke stroke away "},
    {" whacks off ", " stroke stroke strokes away "},
    {" Whacks off ", " Stroke stroke strokes away "},
    {" whacked off ", " stroke stroke stroked away "},
    {" Whacked off ", " Stroke stroke stroked away "},
    {" stethoscope ", " stetho "},
    {" Stethoscope ", " Stetho "},
};

// More of the narrator's words, and repeated and drawn-out words, every occurrence.
constexpr PhrasePair group_2_pairs[] = {
    {" Joy ", " |Joy| |Joy| |Joy| |Joy| "},
    {" television ", " telly "},
    {" Television ", " Telly "},
    {" neat ", " very very neat "},
    {" Neat ", " Very very neat "},
    {" upset ", " very very upset "},
    {" Upset ", " Very very upset "},
    {" good ", " real good "},
    {" super ", " real good "},
    {" excellent ", " real good "},
    {" Good ", " Real good "},
    {" Super ", " Real good "},
    {" Excellent ", " Real good "},
    {" hot babe ", " pretty |bit| of sharp "},
    {" Hot babe ", " Pretty |bit| of sharp "},
    {" hot babes ", " pretty |bits| of sharp "},
    {" Hot babes ", " Pretty |bits| of sharp "},
    {" hot chick ", " pretty |bit| of sharp "},
    {" Hot chick ", " Pretty |bit| of sharp "},
    {" hot chicks ", " pretty |bits| of sharp "},
    {" Hot chicks ", " Pretty |bits| of sharp "},
    {" sexy chick ", " pretty |bit| of sharp "},
    {" Sexy chick ", " Pretty |bit| of sharp "},
    {" sexy chicks ", " pretty |bits| of sharp "},
    {" Sexy chicks ", " Pretty |bits| of sharp "},
    {" sexy babe ", " pretty |bit| of sharp "},
    {" Sexy babe ", " Pretty |bit| of sharp "},
    {" sexy babes ", " pretty |bits| of sharp "},
    {" Sexy babes ", " Pretty |bits| of sharp "},
    {" serious ", " like serious "},
    {" Serious ", " Like serious "},
    {" hi ", " hi hi hi "},
    {" Hi ", " Hi Hi Hi "},
    {" ringing ", " ringringringing "},
    {" Ringing ", " Ringringringing "},
    {" ringing ", " going brrrrr brrrrr brrrrr "},
    {" Ringing ", " Going brrrrr brrrrr brrrrr "},
    {" democratic ", " democratic like "},
    {" Democratic ", " Democratic like "},
    {" cough ", " cough kashl kashl kashl "},
    {" Cough ", " Cough kashl kashl kashl "},
    {" coughs ", " coughs kashl kashl kashl "},
    {" Coughs ", " Coughs kashl kashl kashl "},
    {" coughed ", " coughed kashl kashl kashl "},
    {" Coughed ", " Coughed kashl kashl kashl "},
    {" coughing ", " coughing kashl kashl kashl "},
    {" Coughing ", " Coughing kashl kashl kashl "},
    {" swish ", " swishhhh "},
    {" Swish ", " Swishhhh "},
};

// Every fifth occurrence.
constexpr PhrasePair group_3_pairs[] = {
    {" myself ", " Your Humble Narrator "},
    {" Myself ", " Your Humble Narrator "},
    {" with ", " with like "},
    {" With ", " With like "},
    {" boys ", " malchickiwicks "},
    {" Boys ", " Malchickiwicks "},
    {" knock ", " knockiknockiknock "},
    {" Knock ", " Knockiknockiknock "},
    {" ow ", " owwwwwwwww "},
    {" oww ", " owwwwwwwww "},
    {" blood ", " red red blood "},
};

// From position 400 on, at most once in every 5000 characters.
constexpr PhrasePair group_4_pairs[] = {
    {" . ", "|,|  O my |brothers|. "},
    {" me ", " Your Humble Narrator "},
    {" Me ", " Your Humble Narrator "},
    {" well , ", " welly welly welly welly well, "},
    {" Well , ", " Welly welly welly welly well, "},
};

}  // namespace

// Groups act in this order, and each call of a replace function handles one pair, so its counting
// covers that pair alone. Four " with " and one " With " therefore change nothing, while ten "
// with " change the fifth and the tenth. Likewise each pair of the last group has its own
// 5000-character gap, and a text shorter than 400 characters is left alone by that group. Group 3
// also counts each " blood " that the " red red blood " of group 1 left behind. The number of
// groups is part of the type, so adding one means changing the declaration in the header too.
const std::array<NarratorGroup, 4> narrator_groups{{
    {replace_all, group_1_pairs},
    {replace_all, group_2_pairs},
    {replace_every_fifth, group_3_pairs},
    {replace_from_400_one_per_5000, group_4_pairs},
}};

}  // namespace velkish
