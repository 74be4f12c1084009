#pragma once
// Alex emulation: rewrites padded English text in the narrator's voice before
// the English-to-Velkish passes run.

#include <string>

#include "pipeline/observer.hpp"

namespace velkish {

// Spaces the buffer with pass_punct, asks the observer for the speaker's name
// when the text opens with "I", "Me" or "My", and applies the narrator pairs.
// Leaves the buffer spaced, with "|" around what must stay English.
void alex_emu(std::string& buffer, Observer& observer = null_observer());

}  // namespace velkish
