#pragma once
// The word-boundary spaces of the working buffer.

#include <string>
#include <string_view>

namespace velkish {

// The text without the space characters at both ends (tabs and line breaks stay).
std::string_view trim_spaces(std::string_view text);

// One space, the text, one space.
std::string pad(std::string_view text);

}  // namespace velkish
