/*
 * Turns Velkish words starting with i, and one repeated phrase, into English, with one table and
 * one pass per letter case.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

// The phrase keys follow the spacing left by pass_punct. In "In-out, in-out " each hyphen gains a
// space on both sides, and the comma becomes " , " before the space already there, giving "In -
// out ,  in - out " with two spaces after the comma. Collapsing those two spaces in the key would
// stop it from matching.
constexpr PhrasePair cap_pairs[] = {
    {"In out ,  in out ", "Sexual intercourse "},
    {"In - out ,  in - out ", "Sexual intercourse "},
    {"In - out in - out ", "Sexual intercourse "},
    {"In  -  out in  -  out ", "Sexual intercourse "},
    {"In out in out ", "Sexual intercourse "},
    {"Interessovat ", "Interest "},
    {"Interessovated ", "Interested "},
    {"Interessovatting ", "Interesting "},
    {"Interessovats ", "Interests "},
    {"Itty ", "Go "},
    {"Ittied ", "Went "},
    {"Ittying ", "Going "},
    {"Itties ", "Goes "},
    {"Ittys ", "Goes "},
};

constexpr PhrasePair low_pairs[] = {
    {" in out ,  in out ", " sexual intercourse "},
    {" in - out ,  in - out ", " sexual intercourse "},
    {" in - out in - out ", " sexual intercourse "},
    {" in  -  out in  -  out ", " sexual intercourse "},
    {" in out in out ", " sexual intercourse "},
    {" interessovat ", " interest "},
    {" interessovated ", " interested "},
    {" interessovatting ", " interesting "},
    {" interessovats ", " interests "},
    {" itty ", " go "},
    {" ittied ", " went "},
    {" ittying ", " going "},
    {" itties ", " goes "},
    {" ittys ", " goes "},
};

}  // namespace

const PhrasePass Pass_i_cap_n{"Pass_i_cap_n", cap_pairs};
const PhrasePass Pass_i_low_n{"Pass_i_low_n", low_pairs};

}  // namespace velkish
