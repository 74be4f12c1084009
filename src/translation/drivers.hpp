#pragma once
// The two pass drivers: pass_punct, the 56 phrase passes of one direction in
// pass order with their lamp checkpoints, then pass_ditch_literal. They work
// on the padded working buffer and leave it padded; the hourglass is on while
// they run.

#include "text/indexed_text.hpp"
#include "translation/observer.hpp"

namespace velkish {

// Velkish to English.
void translate_text(IndexedText& buffer, Observer& observer = null_observer());

// English to Velkish. When Alex emulation has already run, it has spaced the
// buffer itself and pass_punct is skipped.
void translate_text_e(IndexedText& buffer, bool alex_ran, Observer& observer = null_observer());

}  // namespace velkish
