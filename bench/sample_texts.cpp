/*
 * Makes benchmark inputs of an exact length by adding whole pieces until the text is long enough
 * and cutting the rest, so a text may end in mid-word.
 */
#include "sample_texts.hpp"

namespace velkish::bench {

std::string table_text(Direction direction, std::size_t size) {
    std::string text;
    const char* fillers[] = {"the ", "and ", "then, ", "he said. ", "of it; ", "(so) "};
    std::size_t filler = 0;
    while (text.size() < size) {
        for (const PassStep& step : pass_order(direction)) {
            for (std::size_t i = 0; i < step.pass->pairs.size() && text.size() < size; i += 7) {
                // The filler before it already ends in a space, so the find's own leading spaces
                // are dropped.
                std::string_view find = step.pass->pairs[i].find;
                while (!find.empty() && find.front() == ' ') find.remove_prefix(1);
                text += find;
                text += fillers[filler++ % std::size(fillers)];
            }
        }
    }
    text.resize(size);
    return text;
}

std::string sized(std::string_view text, std::size_t size) {
    std::string out;
    // The last round starts below size and adds the text and one newline, so this capacity is
    // never exceeded.
    out.reserve(size + text.size());
    while (out.size() < size) {
        out += text;
        out += '\n';
    }
    out.resize(size);
    return out;
}

}  // namespace velkish::bench
