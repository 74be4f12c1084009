#pragma once
// The texts the benchmarks translate.

#include <cstddef>
#include <string>
#include <string_view>

#include "translation/pass_order.hpp"

namespace velkish::bench {

// Several thousand words of ordinary English prose.
std::string_view english_prose();

// A text made of the finds of a direction's own tables, with plain words and
// punctuation between them: nearly every word is one that the tables translate.
std::string table_text(Direction direction, std::size_t size);

// The text repeated and cut to exactly `size` characters.
std::string sized(std::string_view text, std::size_t size);

}  // namespace velkish::bench
