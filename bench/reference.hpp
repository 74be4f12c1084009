#pragma once
// The straightforward translation that the benchmarks measure the real one
// against: the same tables and steps, each pair applied to a std::string with a
// one-sweep std::string::find replace-all.

#include <string>
#include <string_view>

#include "translation/pass_order.hpp"

namespace velkish::bench {

std::string reference_translate(std::string_view input, Direction direction, bool alex);

}  // namespace velkish::bench
