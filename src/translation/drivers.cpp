/*
 * Runs one direction's phrase passes over the caller's buffer in place; both entry points share
 * one routine and differ in direction and punctuation spacing.
 */
#include "translation/drivers.hpp"

#include "phrases/punct.hpp"
#include "translation/pass_order.hpp"

namespace velkish {

namespace {

void run_driver(IndexedText& buffer, Direction direction, bool space_punctuation,
                Observer& observer) {
    observer.hourglass(true);
    // Must come first: each pass searches the text left by the one before.
    if (space_punctuation) buffer.apply(pass_punct);
    for (const PassStep& step : pass_order(direction)) {
        buffer.apply(*step.pass);
        // Reporting a 0 would tell the observer that no lamps are lit.
        if (step.lamps_after > 0) observer.lamps_lit(step.lamps_after);
    }
    buffer.apply(pass_ditch_literal);
    observer.lamps_lit(5);
    observer.hourglass(false);
}

}  // namespace

void translate_text(IndexedText& buffer, Observer& observer) {
    run_driver(buffer, Direction::VelkishToEnglish, true, observer);
}

void translate_text_e(IndexedText& buffer, bool alex_ran, Observer& observer) {
    // Inverted: alex_ran true gives space_punctuation false.
    run_driver(buffer, Direction::EnglishToVelkish, !alex_ran, observer);
}

}  // namespace velkish
