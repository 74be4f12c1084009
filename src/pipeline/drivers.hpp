#pragma once
// The two pass drivers: pass_punct, the 56 phrase passes of one direction in
// pass order with their lamp checkpoints, then pass_ditch_literal. They work
// on the padded working buffer and leave it padded. The std::string forms
// index the buffer for the run and write it back at the end.

#include <string>

#include "pipeline/indexed_text.hpp"
#include "pipeline/observer.hpp"

namespace velkish {

// Velkish to English.
void translate_text(std::string& buffer, Observer& observer = null_observer());
void translate_text(IndexedText& buffer, Observer& observer = null_observer());

// English to Velkish. When Alex emulation has already run, it has spaced the
// buffer itself and pass_punct is skipped.
void translate_text_e(std::string& buffer, bool alex_ran, Observer& observer = null_observer());
void translate_text_e(IndexedText& buffer, bool alex_ran, Observer& observer = null_observer());

}  // namespace velkish
