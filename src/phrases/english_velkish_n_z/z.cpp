/*
 * Maps English words to Velkish ones starting with z, with one table and one pass per letter case.
 * Irregular plurals such as wives and teeth need pairs of their own, because no key is derived
 * from another.
 */
#include "phrases/english_velkish_n_z/passes.hpp"

namespace velkish {

namespace {

constexpr PhrasePair cap_pairs[] = {
    {"Remarkable ", "Zammechat "},
    {"Incredible ", "Zammechat "},
    {"Astounding ", "Zammechat "},
    {"Wife ", "Zheena "},
    {"Wives ", "Zheenas "},
    {"Teeth ", "Zoobies "},
    {"Tooth ", "Zooby "},
    {"Doorbell ", "Zvonock "},
    {"Doorbells ", "Zvonocks "},
    {"Bellpull ", "Zvonock "},
    {"Bellpulls ", "Zvonocks "},
    {"Sound ", "Zvook "},
    {"Sounds ", "Zvooks "},
};

// Synonyms share a result: " doorbell " and " bellpull " both become " zvonock ". The front space
// keeps " sound " from being found in "ultrasound ".
constexpr PhrasePair low_pairs[] = {
    {" remarkable ", " zammechat "},
    {" incredible ", " zammechat "},
    {" astounding ", " zammechat "},
    {" slept ", " zasnooted "},
    {" sleeping ", " zasnooting "},
    {" sleeps ", " zasnoots "},
    {" wife ", " zheena "},
    {" wives ", " zheenas "},
    {" teeth ", " zoobies "},
    {" tooth ", " zooby "},
    {" doorbell ", " zvonock "},
    {" doorbells ", " zvonocks "},
    {" bellpull ", " zvonock "},
    {" bellpulls ", " zvonocks "},
    {" sound ", " zvook "},
    {" sounds ", " zvooks "},
};

}  // namespace

const PhrasePass Pass_z_cap_e{"Pass_z_cap_e", cap_pairs};
const PhrasePass Pass_z_low_e{"Pass_z_low_e", low_pairs};

}  // namespace velkish
