#pragma once
// Alex emulation: rewrites padded English text in the narrator's voice before
// the English-to-Velkish passes run.

#include <string>

#include "pipeline/observer.hpp"

namespace velkish {

// Spaces the buffer with pass_punct; when the text then opens with the word
// "I", "Me" or "My", asks the observer who is speaking and puts the narrator's
// opening with that name in place of the pronoun; then applies the narrator
// pairs. Leaves the buffer spaced, with "|" around what must stay English.
// The hourglass is on while it runs.
void alex_emu(std::string& buffer, Observer& observer = null_observer());

}  // namespace velkish
