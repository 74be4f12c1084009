#pragma once
// Alex emulation: rewrites padded English text in the narrator's voice before
// the English-to-Velkish passes run.

#include <functional>
#include <string>
#include <string_view>

namespace velkish {

// The narrator prompt: asks who is speaking, with a title and a question, and
// returns the typed name, or the empty text when it is cancelled.
using AskName = std::function<std::string(std::string_view title, std::string_view prompt)>;

// Spaces the buffer with pass_punct, then narrator_opening, then
// narrator_pairs. Leaves the buffer spaced, with "|" around what must stay
// English. Without `ask_name` every name is the empty text.
void alex_emu(std::string& buffer, const AskName& ask_name = {});

// When the spaced buffer opens with the word "I", "Me" or "My", asks who is
// speaking and puts the narrator's opening with that name in its place, the
// spaces and tabs at the name's ends left out.
void narrator_opening(std::string& buffer, const AskName& ask_name = {});

// Applies the narrator pairs, group by group, each with its replace function.
void narrator_pairs(std::string& buffer);

}  // namespace velkish
