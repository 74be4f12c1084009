#pragma once
// The plainest possible translation, for tests, benchmarks and fuzz targets
// to hold the real one against: the same tables in the same steps, every pair
// applied with a find-and-copy replace-all over a std::string.

#include <string>
#include <string_view>

#include "alex/alex.hpp"
#include "text/pass.hpp"
#include "translation/pass_order.hpp"

namespace velkish::reference {

// Replace-all with std::string::find: left to right, resuming right after
// each occurrence. An empty find changes nothing.
std::string replace_all(std::string_view text, std::string_view find, std::string_view replacement);

// Every pair of the pass, in order, with replace_all above.
void apply_pass(std::string& text, const PhrasePass& pass);

// The text without the space characters at both ends.
std::string trim(std::string_view text);

// The whole translation step by step. Alex emulation's opening is the
// program's own and gets the name that `ask_name` gives (the empty name
// without it); its pairs that act on every occurrence are applied plain.
std::string translate(std::string_view input, Direction direction, bool alex,
                      const AskName& ask_name = {});

}  // namespace velkish::reference
