/*
 * Runs a pass over a plain string, sweeping the whole buffer once per pair.
 */
#include "text/pass.hpp"

#include "text/replace.hpp"

namespace velkish {

void apply_pass(std::string& buffer, const PhrasePass& pass) {
    for (const PhrasePair& pair : pass.pairs) replace_all(buffer, pair.find, pair.replace);
}

}  // namespace velkish
