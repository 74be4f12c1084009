#pragma once
// The translate steps that the window runs one after another, and a one-call
// translation of a whole text built from them.

#include <string>
#include <string_view>

#include "pipeline/indexed_text.hpp"
#include "pipeline/observer.hpp"
#include "pipeline/pass_order.hpp"

namespace velkish {

// The text without the space characters at both ends (tabs and line breaks stay).
std::string_view trim_spaces(std::string_view text);

// The working buffer for an already trimmed input: one space, the text, one space.
std::string pad(std::string_view trimmed);

// Pass_a_an_low, Pass_a_an_mid and Pass_a_an_cap, in this order.
void article_passes(std::string& buffer);
void article_passes(IndexedText& buffer);

// A whole translation as the output box ends up with it: pad, Alex emulation
// (English to Velkish only, when `alex` is set), the direction's driver, trim,
// then the article passes.
std::string translate(std::string_view input, Direction direction, bool alex = false,
                      Observer& observer = null_observer());

}  // namespace velkish
