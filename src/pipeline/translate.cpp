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

std::string pad(std::string_view trimmed) {
    std::string buffer;
    buffer.reserve(trimmed.size() + 2);
    buffer += ' ';
    buffer += trimmed;
    buffer += ' ';
    return buffer;
}

void article_passes(std::string& buffer) {
    apply_pass(buffer, Pass_a_an_low);
    apply_pass(buffer, Pass_a_an_mid);
    apply_pass(buffer, Pass_a_an_cap);
}

std::string translate(std::string_view input, Direction direction, bool alex, Observer& observer) {
    std::string buffer = pad(trim_spaces(input));
    if (direction == Direction::VelkishToEnglish) {
        translate_text(buffer, observer);
    } else {
        const bool alex_ran = alex;
        if (alex_ran) alex_emu(buffer, observer);
        translate_text_e(buffer, alex_ran, observer);
    }
    buffer = std::string(trim_spaces(buffer));
    article_passes(buffer);
    return buffer;
}

}  // namespace velkish
