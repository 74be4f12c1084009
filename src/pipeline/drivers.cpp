/*
 * Runs the passes of one direction over a string buffer and reports progress to an observer; both
 * public functions only choose the direction and whether punctuation is spaced first.
 */
#include "pipeline/drivers.hpp"

#include "pipeline/pass_order.hpp"
#include "pipeline/punct.hpp"

namespace velkish {

// The static is built on the first call, and as the base Observer holds no data, all callers can
// share it.
Observer& null_observer() {
    static Observer none;
    return none;
}

namespace {

void run_driver(std::string& buffer, Direction direction, bool space_punctuation,
                Observer& observer) {
    observer.hourglass(true);
    if (space_punctuation) apply_pass(buffer, pass_punct);
    for (const PassStep& step : pass_order(direction)) {
        apply_pass(buffer, *step.pass);
        // A step with zero lamps is not a checkpoint and reports nothing.
        if (step.lamps_after > 0) observer.lamps_lit(step.lamps_after);
    }
    apply_pass(buffer, pass_ditch_literal);
    observer.lamps_lit(5);
    observer.hourglass(false);
}

}  // namespace

void translate_text(std::string& buffer, Observer& observer) {
    run_driver(buffer, Direction::VelkishToEnglish, true, observer);
}

void translate_text_e(std::string& buffer, bool alex_ran, Observer& observer) {
    run_driver(buffer, Direction::EnglishToVelkish, !alex_ran, observer);
}

}  // namespace velkish
