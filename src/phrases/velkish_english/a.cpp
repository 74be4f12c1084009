/*
 * Turns the Velkish phrase for an apology back into English, one pass per letter case. Each table
 * crosses two spellings of the first part, joined or split, with one singular and two plural
 * endings, which gives six keys.
 */
#include "phrases/velkish_english/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Appypolly loggys ", "Apologies "},
    {"Appypolly loggy ", "Apology "},
    {"Appypolly loggies ", "Apologies "},
    {"Appy polly loggys ", "Apologies "},
    {"Appy polly loggy ", "Apology "},
    {"Appy polly loggies ", "Apologies "},
};

constexpr PhrasePair low_pairs[] = {
    {" appypolly loggys ", " apologies "},
    {" appypolly loggy ", " apology "},
    {" appypolly loggies ", " apologies "},
    {" appy polly loggys ", " apologies "},
    {" appy polly loggy ", " apology "},
    {" appy polly loggies ", " apologies "},
};

}  // namespace

const PhrasePass Pass_a_cap_n{"Pass_a_cap_n", cap_pairs};
const PhrasePass Pass_a_low_n{"Pass_a_low_n", low_pairs};

}  // namespace velkish
