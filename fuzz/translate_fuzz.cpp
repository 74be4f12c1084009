// Whole translations of any bytes: the first byte picks the direction and
// Alex emulation, the rest is the text. Each translation must equal the plain
// reference pipeline's, byte for byte, and be valid UTF-8 when the text is.
// Also checks replace_all against the plain reference, and that spacing the
// marks and taking the spaces out again gives any text without "|" back
// unchanged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "phrases/punct.hpp"
#include "reference.hpp"
#include "text/pass.hpp"
#include "text/replace.hpp"
#include "translation/translate.hpp"
#include "utf8_check.hpp"

namespace {

std::string speaker(std::string_view, std::string_view) { return "Pe|te, \"o\"\n"; }

// Stops with the first differing byte and what stands around it in both texts.
[[noreturn]] void differ(std::string_view what, std::string_view actual,
                         std::string_view expected) {
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    std::fprintf(stderr, "%.*s: lengths %zu and %zu, first difference at byte %zu\n",
                 static_cast<int>(what.size()), what.data(), actual.size(), expected.size(), at);
    for (const std::string_view text : {actual, expected}) {
        const std::string_view window = text.substr(std::min(from, text.size()), 80);
        std::fprintf(stderr, "  [%.*s]\n", static_cast<int>(window.size()), window.data());
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto direction = (mode & 1) ? velkish::Direction::EnglishToVelkish
                                      : velkish::Direction::VelkishToEnglish;
    const bool alex = (mode & 2) != 0;
    const std::string out = velkish::translate(text, direction, alex, speaker);
    const std::string expected = velkish::reference::translate(text, direction, alex, speaker);
    if (out != expected) differ("translate() against the reference", out, expected);
    if (valid_utf8(text) && !valid_utf8(out)) std::abort();

    if (text.find('|') == std::string_view::npos) {
        std::string buffer(text);
        velkish::apply_pass(buffer, velkish::pass_punct);
        velkish::apply_pass(buffer, velkish::pass_ditch_literal);
        if (buffer != text) std::abort();
    }

    // The text split into a haystack, a find and a replacement at two bytes' places.
    if (text.size() >= 2) {
        const std::size_t a = mode % text.size();
        const std::size_t b = a + (text.size() - a) / 2;
        const std::string_view hay = text.substr(0, a), find = text.substr(a, b - a),
                               repl = text.substr(b);
        std::string replaced(hay);
        velkish::replace_all(replaced, find.substr(0, 8), repl.substr(0, 8));
        const std::string plain =
            velkish::reference::replace_all(hay, find.substr(0, 8), repl.substr(0, 8));
        if (replaced != plain) differ("replace_all against the reference", replaced, plain);
    }
    return 0;
}
