/*
 * Maps English words to Velkish ones starting with y, using one table and one pass per letter
 * case. Many keys are synonyms that share a result, such as hole and gap.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

namespace {

// The spaced hyphen in "Testicle - less " is the form pass_punct gives to a hyphenated word. This
// key stands before "Testicle ", which is its beginning: replacing the short key first would leave
// "Yarble - less ".
constexpr PhrasePair cap_pairs[] = {
    {"Hole ", "Yahma "},
    {"Holes ", "Yahmas "},
    {"Jewish ", "Yahood "},
    {"Gap ", "Yahma "},
    {"Gaps ", "Yahmas "},
    {"Jew ", "Yahoody "},
    {"Jews ", "Yahoodies "},
    {"Tongue ", "Yahzick "},
    {"Tongues ", "Yahzicks "},
    {"Testicle - less ", "Yarbleless "},
    {"Testicle ", "Yarble "},
    {"Castrated ", "Yarbleless "},
    {"Testicles ", "Yarbles "},
    {"Testes ", "Yarbles "},
    {"Gonads ", "Yarbles "},
    {"Drive ", "Yeckate "},
    {"Drove ", "Yeckated "},
    {"Driving ", "Yeckating "},
    {"Drives ", "Yeckates "},
};

// Capitalised keys such as " Jew " catch a proper adjective or noun inside a sentence and give a
// lower-case result.
constexpr PhrasePair low_pairs[] = {
    {" Jewish ", " yahood "},
    {" hole ", " yahma "},
    {" holes ", " yahmas "},
    {" Jew ", " yahoody "},
    {" Jews ", " yahoodies "},
    {" jewish ", " yahood "},
    {" gap ", " yahma "},
    {" gaps ", " yahmas "},
    {" jew ", " yahoody "},
    {" jews ", " yahoodies "},
    {" tongue ", " yahzick "},
    {" tongues ", " yahzicks "},
    {" testicle - less ", " yarbleless "},
    {" testicle ", " yarble "},
    {" castrated ", " yarbleless "},
    {" testicles ", " yarbles "},
    {" testes ", " yarbles "},
    {" gonads ", " yarbles "},
    {" drive ", " yeckate "},
    {" drove ", " yeckated "},
    {" driving ", " yeckating "},
    {" drives ", " yeckates "},
};

}  // namespace

const PhrasePass Pass_y_cap_e{"Pass_y_cap_e", cap_pairs};
const PhrasePass Pass_y_low_e{"Pass_y_low_e", low_pairs};

}  // namespace velkish
