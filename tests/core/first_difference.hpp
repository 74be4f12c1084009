#pragma once
// Compares two long texts and, when they differ, shows where: the first
// differing byte and 40 bytes on either side of it in each text, in place of
// both texts whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace velkish::testing_support {

// The bytes as a C string literal would write them.
inline std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            out += hex;
        } else {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out;
}

inline ::testing::AssertionResult same_text(std::string_view actual, std::string_view expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    constexpr std::size_t kWindow = 40;
    const auto at = static_cast<std::size_t>(
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
        actual.begin());
    const std::size_t from = at < kWindow ? 0 : at - kWindow;
    const auto window = [&](std::string_view text) {
        return '"' + escaped(text.substr(from, at - from)) + "\" | \"" +
               escaped(text.substr(at, kWindow)) + '"';
    };
    return ::testing::AssertionFailure()
           << "lengths " << actual.size() << " and " << expected.size()
           << ", first difference at byte " << at << " (after the bar):\n  actual:   "
           << window(actual) << "\n  expected: " << window(expected);
}

}  // namespace velkish::testing_support
