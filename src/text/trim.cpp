/*
 * Strips and adds the spaces at the ends of a text.
 */
#include "text/trim.hpp"

namespace velkish {

std::string_view trim_spaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text that is empty or all spaces ends here; substr at npos would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string pad(std::string_view text) {
    std::string buffer;
    buffer.reserve(text.size() + 2);
    buffer += ' ';
    buffer += text;
    buffer += ' ';
    return buffer;
}

}  // namespace velkish
