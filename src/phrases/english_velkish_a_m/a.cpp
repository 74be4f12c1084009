/*
 * Replaces "apology", "atonement" and their plurals with one argot phrase each for singular and
 * plural, using one table for capitalised words and one for lower-case words.
 */
#include "phrases/english_velkish_a_m/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Apology ", "Appy polly loggy "},
    {"Atonement ", "Appy polly loggy "},
    {"Apologies ", "Appy polly loggies "},
    {"Atonements ", "Appy polly loggies "},
};

// The spaces on both sides are written back, so neighbouring words stay apart.
constexpr PhrasePair low_pairs[] = {
    {" apology ", " appy polly loggy "},
    {" atonement ", " appy polly loggy "},
    {" apologies ", " appy polly loggies "},
    {" atonements ", " appy polly loggies "},
};

}  // namespace

const PhrasePass Pass_a_cap_e{"Pass_a_cap_e", cap_pairs};
const PhrasePass Pass_a_low_e{"Pass_a_low_e", low_pairs};

}  // namespace velkish
