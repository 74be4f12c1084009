#pragma once
// Counting and stepping over the characters (code points) of UTF-8 text.
// Any bytes are accepted: a byte that does not continue a multi-byte
// sequence starts a character.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace velkish {

// Whether the byte continues a multi-byte character (10xxxxxx).
constexpr bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t character_count(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation(c); }));
}

// The byte offset `count` characters behind the byte offset `from`, or npos
// when the text ends first.
inline std::size_t skip_characters(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t at = from;
    for (; count > 0; --count) {
        if (at >= text.size()) return std::string_view::npos;
        ++at;
        while (at < text.size() && is_continuation(text[at])) ++at;
    }
    return at;
}

}  // namespace velkish
