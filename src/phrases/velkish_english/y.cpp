/*
 * Replaces Velkish Y words with English ones, keeping the case of the first letter except where
 * English always writes a capital.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// "Yahood " and "Yahoody " can stand in either order, because the closing space stops the shorter
// find from matching the longer word.
constexpr PhrasePair cap_pairs[] = {
    {"Yahood ", "Jewish "},
    {"Yahma ", "Hole "},
    {"Yahmas ", "Holes "},
    {"Yahoody ", "Jew "},
    {"Yahoodies ", "Jews "},
    {"Yahzick ", "Tongue "},
    {"Yahzicks ", "Tongues "},
    {"Yarble ", "Testicle "},
    {"Yarbleless ", "Testicle-less "},
    {"Yarbles ", "Testicles "},
    {"Yeckate ", "Drive "},
    {"Yeckated ", "Drove "},
    {"Yeckating ", "Driving "},
    {"Yeckates ", "Drives "},
};

// " yahood ", " yahoody " and " yahoodies " give capitalised words even here, so this table cannot
// be produced by lower-casing the one above.
constexpr PhrasePair low_pairs[] = {
    {" yahood ", " Jewish "},
    {" yahma ", " hole "},
    {" yahmas ", " holes "},
    {" yahoody ", " Jew "},
    {" yahoodies ", " Jews "},
    {" yahzick ", " tongue "},
    {" yahzicks ", " tongues "},
    {" yarble ", " testicle "},
    {" yarbleless ", " testicle-less "},
    {" yarbles ", " testicles "},
    {" yeckate ", " drive "},
    {" yeckated ", " drove "},
    {" yeckating ", " driving "},
    {" yeckates ", " drives "},
};

}  // namespace

const PhrasePass Pass_y_cap_n{"Pass_y_cap_n", cap_pairs};
const PhrasePass Pass_y_low_n{"Pass_y_low_n", low_pairs};

}  // namespace velkish
