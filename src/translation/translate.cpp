/*
 * Carries one text through the whole translation. It is trimmed, padded and, if asked, put through
 * Alex emulation as a plain string, then moved into an IndexedText for the driver, the second trim
 * and the article passes. The observer gets the text after each stage, so the order of the calls
 * here is also the order of its reports.
 */
#include "translation/translate.hpp"

#include "alex/alex.hpp"
#include "phrases/articles.hpp"
#include "text/indexed_text.hpp"
#include "text/trim.hpp"
#include "translation/drivers.hpp"

namespace velkish {

namespace {

void article_passes(IndexedText& buffer) {
    buffer.apply(Pass_a_an_low);
    buffer.apply(Pass_a_an_mid);
    buffer.apply(Pass_a_an_cap);
}

}  // namespace

void article_passes(std::string& buffer) {
    IndexedText text(buffer);
    article_passes(text);
    buffer = text.str();
}

std::string translate(std::string_view input, Direction direction, bool alex,
                      const AskName& ask_name, Observer& observer) {
    const std::string_view trimmed = trim_spaces(input);
    observer.step(Step::trimmed_input, trimmed);
    std::string padded = pad(trimmed);
    observer.step(Step::padded, padded);

    // The alex flag has no effect from Velkish to English, and the driver then still runs
    // pass_punct.
    const bool alex_ran = direction == Direction::EnglishToVelkish && alex;
    if (alex_ran) {
        observer.hourglass(true);
        // alex_emu spaces the marks before it asks, so the question comes
        // over the spaced buffer: the observer sees that buffer first.
        alex_emu(padded, [&](std::string_view title, std::string_view prompt) {
            observer.step(Step::spaced, padded);
            return ask_name ? ask_name(title, prompt) : std::string();
        });
        observer.hourglass(false);
        observer.step(Step::alex, padded);
    }

    // Built only now because alex_emu edits the plain string; from here on padded is stale and
    // buffer holds the text.
    IndexedText buffer(padded);
    if (direction == Direction::VelkishToEnglish)
        translate_text(buffer, observer);
    else
        translate_text_e(buffer, alex_ran, observer);
    observer.step(Step::driver, buffer.str());
    // The article passes run without the padding, so a find that begins with a space cannot match
    // at the first word.
    buffer.trim_spaces();
    observer.step(Step::trimmed, buffer.str());
    article_passes(buffer);
    std::string translation = buffer.str();
    observer.step(Step::articles, translation);
    return translation;
}

}  // namespace velkish
