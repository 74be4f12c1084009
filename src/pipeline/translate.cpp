/*
 * Translates a whole text: the input is trimmed and padded, optionally goes through alex_emu, and
 * is then indexed for the driver, the final trim and the article passes.
 */
#include "pipeline/translate.hpp"

#include "alex/alex.hpp"
#include "pipeline/articles.hpp"
#include "pipeline/drivers.hpp"

namespace velkish {

std::string_view trim_spaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The added spaces let a find such as " odin " match the first or last word.
std::string pad(std::string_view trimmed) {
    std::string buffer;
    buffer.reserve(trimmed.size() + 2);
    buffer += ' ';
    buffer += trimmed;
    buffer += ' ';
    return buffer;
}

void article_passes(IndexedText& buffer) {
    buffer.apply(Pass_a_an_low);
    buffer.apply(Pass_a_an_mid);
    buffer.apply(Pass_a_an_cap);
}

void article_passes(std::string& buffer) {
    IndexedText text(buffer);
    article_passes(text);
    buffer = text.str();
}

std::string translate(std::string_view input, Direction direction, bool alex, Observer& observer) {
    std::string padded = pad(trim_spaces(input));
    const bool alex_ran = direction == Direction::EnglishToVelkish && alex;
    if (alex_ran) alex_emu(padded, observer);
    // The index is built from the string's contents, so it has to come after alex_emu has changed
    // them.
    IndexedText buffer(padded);
    if (direction == Direction::VelkishToEnglish)
        translate_text(buffer, observer);
    else
        translate_text_e(buffer, alex_ran, observer);
    // The padding goes first, so the article passes work on the text without it.
    buffer.trim_spaces();
    article_passes(buffer);
    return buffer.str();
}

}  // namespace velkish
