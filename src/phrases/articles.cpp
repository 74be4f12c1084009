/*
 * Corrects "a" and "an" by plain phrase pairs, in three tables split by the case of the article
 * and of the letter after it. Each table has one pair per letter of the alphabet: five vowels that
 * gain the "n" and 21 other letters that lose it. No pair undoes another, since "an" is written
 * only before a vowel and removed only before other letters.
 */
#include "phrases/articles.hpp"

namespace velkish {

namespace {

// The leading space makes the article a whole word; without it the end of "sofa arm" would match
// too and give "sofan arm".
constexpr PhrasePair low_pairs[] = {
    {" a a", " an a"},
    {" a e", " an e"},
    {" a i", " an i"},
    {" a o", " an o"},
    {" a u", " an u"},
    {" an b", " a b"},
    {" an c", " a c"},
    {" an d", " a d"},
    {" an f", " a f"},
    {" an g", " a g"},
    {" an h", " a h"},
    {" an j", " a j"},
    {" an k", " a k"},
    {" an l", " a l"},
    {" an m", " a m"},
    {" an n", " a n"},
    {" an p", " a p"},
    {" an q", " a q"},
    {" an r", " a r"},
    {" an s", " a s"},
    {" an t", " a t"},
    {" an v", " a v"},
    {" an w", " a w"},
    {" an x", " a x"},
    {" an y", " a y"},
    {" an z", " a z"},
};

// No leading space here, so an article that opens the text is found.
constexpr PhrasePair mid_pairs[] = {
    {"A a", "An a"},
    {"A e", "An e"},
    {"A i", "An i"},
    {"A o", "An o"},
    {"A u", "An u"},
    {"An b", "A b"},
    {"An c", "A c"},
    {"An d", "A d"},
    {"An f", "A f"},
    {"An g", "A g"},
    {"An h", "A h"},
    {"An j", "A j"},
    {"An k", "A k"},
    {"An l", "A l"},
    {"An m", "A m"},
    {"An n", "A n"},
    {"An p", "A p"},
    {"An q", "A q"},
    {"An r", "A r"},
    {"An s", "A s"},
    {"An t", "A t"},
    {"An v", "A v"},
    {"An w", "A w"},
    {"An x", "A x"},
    {"An y", "A y"},
    {"An z", "A z"},
};

// For titles, such as "A Egg" to "An Egg".
constexpr PhrasePair cap_pairs[] = {
    {"A A", "An A"},
    {"A E", "An E"},
    {"A I", "An I"},
    {"A O", "An O"},
    {"A U", "An U"},
    {"An B", "A B"},
    {"An C", "A C"},
    {"An D", "A D"},
    {"An F", "A F"},
    {"An G", "A G"},
    {"An H", "A H"},
    {"An J", "A J"},
    {"An K", "A K"},
    {"An L", "A L"},
    {"An M", "A M"},
    {"An N", "A N"},
    {"An P", "A P"},
    {"An Q", "A Q"},
    {"An R", "A R"},
    {"An S", "A S"},
    {"An T", "A T"},
    {"An V", "A V"},
    {"An W", "A W"},
    {"An X", "A X"},
    {"An Y", "A Y"},
    {"An Z", "A Z"},
};

}  // namespace

const PhrasePass Pass_a_an_low{"Pass_a_an_low", low_pairs};
const PhrasePass Pass_a_an_mid{"Pass_a_an_mid", mid_pairs};
const PhrasePass Pass_a_an_cap{"Pass_a_an_cap", cap_pairs};

}  // namespace velkish
