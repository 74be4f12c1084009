#pragma once
// The replace-all primitive every pass is built on.

#include <string>
#include <string_view>

namespace velkish {

// Returns pString with every occurrence of Keyword replaced by NewKeyWord,
// searching left to right, case-sensitively, and resuming right after each
// inserted text (so occurrences never overlap and inserted text is never
// searched again). An empty Keyword returns pString unchanged.
std::string ReplaceString(std::string_view pString, std::string_view Keyword,
                          std::string_view NewKeyWord);

// The same replacement done in place; returns whether the text changed.
bool replace_all(std::string& text, std::string_view Keyword, std::string_view NewKeyWord);

}  // namespace velkish
