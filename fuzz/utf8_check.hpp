/*
 * Steps through the string one sequence at a time, taking the length from the lead byte and
 * checking the rest against it; an empty string is valid.
 */
#pragma once
// Whether a byte string is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).

#include <string_view>

inline bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Checked before the continuation bytes are read, so a sequence cut off at the end is
        // never read past. Leads 0xC0 and 0xC1 could only encode values below 0x80.
        if (n == 0 || i + n > s.size() || (n == 2 && c < 0xC2)) return false;
        // Keeps the lead's payload bits: for n = 2 the mask is 0x7F >> 2 = 0x1F.
        unsigned cp = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // E0 80 80 decodes to 0, which is below 0x800 and so overlong.
        if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += n;
    }
    return true;
}
