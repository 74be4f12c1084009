#include "text/replace.hpp"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velkish {

namespace {

// Whether the find stands at p; finds are short, so a plain loop beats a call.
bool matches_at(const char* p, std::string_view find) {
    for (std::size_t k = 0; k < find.size(); ++k)
        if (p[k] != find[k]) return false;
    return true;
}

}  // namespace

bool replace_all(std::string& text, std::string_view find, std::string_view replacement) {
    const TextFinder finder(find);
    return replace_picked(text, find, replacement,
                          [&](std::size_t from) { return finder.in(text, from); });
}

std::string& replacement_scratch() {
    static thread_local std::string scratch;
    return scratch;
}

std::size_t find_text(std::string_view text, std::string_view find, std::size_t from) {
    return TextFinder(find).in(text, from);
}

TextFinder::TextFinder(std::string_view find) : find_(find) {
    first_ = find.find_first_not_of(' ');
    last_ = find.find_last_not_of(' ');
    if (first_ == std::string_view::npos) first_ = 0, last_ = find.empty() ? 0 : find.size() - 1;
}

// Tests the two bytes at every start, thirty-two starts at a time, and
// compares the whole find only where both match.
std::size_t TextFinder::in(std::string_view text, std::size_t from) const {
    constexpr auto npos = std::string_view::npos;
    if (from > text.size() || find_.size() > text.size() - from) return npos;
    if (find_.empty()) return from;
    const char* at = text.data() + from;
    const char* const end = text.data() + text.size() - find_.size() + 1;  // past the last start
#if defined(__SSE2__)
    if (end - at >= 32) {
        const __m128i want_first = _mm_set1_epi8(find_[first_]);
        const __m128i want_last = _mm_set1_epi8(find_[last_]);
        const auto both = [&](const char* p) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + first_));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + last_));
            return static_cast<std::uint32_t>(_mm_movemask_epi8(
                _mm_and_si128(_mm_cmpeq_epi8(a, want_first), _mm_cmpeq_epi8(b, want_last))));
        };
        for (unsigned seen = 0;;) {  // seen: how many of these 32 starts were tested before
            std::uint32_t mask = (both(at) | both(at + 16) << 16) >> seen << seen;
            for (; mask != 0; mask &= mask - 1) {
                const char* p = at + std::countr_zero(mask);
                if (matches_at(p, find_)) return static_cast<std::size_t>(p - text.data());
            }
            at += 32;
            if (at >= end) return npos;
            if (end - at < 32) {  // the last 32 starts, some of them tested already
                seen = static_cast<unsigned>(32 - (end - at));
                at = end - 32;
            }
        }
    }
#endif
    for (; at < end; ++at)
        if (at[first_] == find_[first_] && at[last_] == find_[last_] && matches_at(at, find_))
            return static_cast<std::size_t>(at - text.data());
    return npos;
}

}  // namespace velkish
