/*
 * Drops the "ultra" from two phrases, in either case. The hyphenated finds have a space on both
 * sides of the hyphen, so "ultra-violence" matches only once its hyphen has been spaced out.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Ultra - violence ", "Violence "},
    {"Ultra violence ", "Violence "},
    {"Ultra - violent ", "Violent "},
    {"Ultra violent ", "Violent "},
};

constexpr PhrasePair low_pairs[] = {
    {" ultra - violence ", " violence "},
    {" ultra violence ", " violence "},
    {" ultra - violent ", " violent "},
    {" ultra violent ", " violent "},
};

}  // namespace

const PhrasePass Pass_u_cap_n{"Pass_u_cap_n", cap_pairs};
const PhrasePass Pass_u_low_n{"Pass_u_low_n", low_pairs};

}  // namespace velkish
