#include "alex/replace_variants.hpp"

#include <cstddef>

#include "text/replace.hpp"
#include "text/utf8.hpp"

namespace velkish {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Every fifth occurrence is replaced.
constexpr int kEveryNth = 5;
// The first position searched, and the stretch passed over after each insertion.
constexpr std::size_t kFirstPosition = 400;
constexpr std::size_t kStretch = 5000;

}  // namespace

bool replace_first_near_start(std::string& text, std::string_view find,
                              std::string_view replacement) {
    if (find.empty()) return false;
    const std::size_t at = find_text(text, find);
    if (at == npos) return false;
    const std::size_t position = character_count(std::string_view(text).substr(0, at)) + 1;
    if (position > character_count(replacement)) return false;
    text.replace(at, find.size(), replacement);
    return true;
}

bool replace_every_fifth(std::string& text, std::string_view find, std::string_view replacement) {
    const TextFinder finder(find);
    return replace_picked(text, find, replacement, [&](std::size_t start) {
        std::size_t hit = npos;
        for (int n = 0; n < kEveryNth; ++n, start = hit + find.size())
            if ((hit = finder.in(text, start)) == npos) break;
        return hit;
    });
}

bool replace_from_400_one_per_5000(std::string& text, std::string_view find,
                                   std::string_view replacement) {
    const TextFinder finder(find);
    // After a replacement the inserted text is passed over, then the next
    // kStretch characters, which in the new text are the old text's
    // characters behind the replaced occurrence.
    return replace_picked(text, find, replacement, [&](std::size_t copied) {
        const std::size_t start = copied == 0 ? skip_characters(text, 0, kFirstPosition - 1)
                                              : skip_characters(text, copied, kStretch);
        return start == npos ? npos : finder.in(text, start);
    });
}

}  // namespace velkish
