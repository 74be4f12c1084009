/*
 * Applies a pass pair by pair, so later pairs see earlier replacements.
 */
#include "pipeline/pass.hpp"

#include "pipeline/replace.hpp"

namespace velkish {

void apply_pass(std::string& buffer, const PhrasePass& pass) {
    for (const PhrasePair& pair : pass.pairs) replace_all(buffer, pair.find, pair.replace);
}

}  // namespace velkish
