#pragma once
// The whole translation of a text, and the article step that also runs on
// its own.

#include <string>
#include <string_view>

#include "alex/alex.hpp"
#include "translation/observer.hpp"
#include "translation/pass_order.hpp"

namespace velkish {

// Pass_a_an_low, Pass_a_an_mid and Pass_a_an_cap, in this order.
void article_passes(std::string& buffer);

// Translates `input` as the output box ends up with it, reporting each step to
// the observer: the input trimmed of its spaces, padded, Alex emulation
// (English to Velkish only, when `alex` is set; the hourglass is on while it
// runs, and `ask_name` is asked who is speaking), the direction's driver,
// trimmed again, then the article passes. Returns the translation.
std::string translate(std::string_view input, Direction direction, bool alex = false,
                      const AskName& ask_name = {}, Observer& observer = null_observer());

}  // namespace velkish
