#include "alex/replace_variants.hpp"

#include <algorithm>
#include <cstddef>

#include "pipeline/replace.hpp"

namespace velkish {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Every fifth occurrence is replaced.
constexpr int kEveryNth = 5;
// The first position searched, and the stretch passed over after each insertion.
constexpr std::size_t kFirstPosition = 400;
constexpr std::size_t kStretch = 5000;

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters of a text: every byte that does not continue a
// multi-byte sequence starts one.
std::size_t character_count(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation(c); }));
}

// The byte offset `count` characters behind the byte offset `from`; npos when
// the text ends first (a search from there finds nothing).
std::size_t advance_characters(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t at = from;
    for (; count > 0; --count) {
        if (at >= text.size()) return npos;
        ++at;
        while (at < text.size() && is_continuation(text[at])) ++at;
    }
    return at;
}

}  // namespace

std::string ReplaceString_special_case_1(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord) {
    std::string out(pString);
    if (Keyword.empty()) return out;
    const std::size_t at = find_text(pString, Keyword);
    if (at == npos) return out;
    const std::size_t position = character_count(pString.substr(0, at)) + 1;
    if (position <= character_count(NewKeyWord)) out.replace(at, Keyword.size(), NewKeyWord);
    return out;
}

std::string ReplaceString_special_case_2(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord) {
    return ReplaceString(pString, Keyword, NewKeyWord);
}

std::string ReplaceString_special_case_3(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord) {
    if (Keyword.empty()) return std::string(pString);
    // One sweep over the original: the text behind an insertion is the
    // original's text behind the replaced occurrence, so every search can run
    // on the original from there.
    std::string out;
    out.reserve(pString.size());
    std::size_t copied = 0;  // the original is copied up to here; counting resumes here
    for (;;) {
        std::size_t hit = npos;
        std::size_t start = copied;
        for (int n = 0; n < kEveryNth; ++n) {
            hit = find_text(pString, Keyword, start);
            if (hit == npos) break;
            start = hit + Keyword.size();
        }
        if (hit == npos) break;
        out.append(pString.substr(copied, hit - copied));
        out.append(NewKeyWord);
        copied = hit + Keyword.size();
    }
    out.append(pString.substr(copied));
    return out;
}

std::string ReplaceString_special_case_4(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord) {
    if (Keyword.empty()) return std::string(pString);
    std::string out;
    out.reserve(pString.size());
    std::size_t copied = 0;
    std::size_t start = advance_characters(pString, 0, kFirstPosition - 1);
    while (start != npos) {
        const std::size_t hit = find_text(pString, Keyword, start);
        if (hit == npos) break;
        out.append(pString.substr(copied, hit - copied));
        out.append(NewKeyWord);
        copied = hit + Keyword.size();
        // The inserted text is passed over, then the next kStretch characters,
        // which in the new text are the original's characters behind the hit.
        start = advance_characters(pString, copied, kStretch);
    }
    out.append(pString.substr(copied));
    return out;
}

}  // namespace velkish
