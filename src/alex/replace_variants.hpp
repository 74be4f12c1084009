#pragma once
// Selective forms of ReplaceString that replace only some occurrences of a
// text. Each takes the text, the find text and the replacement and returns the
// new text. Positions and lengths count characters (code points of the UTF-8
// text), from 1; there is no length bound. An empty Keyword returns pString
// unchanged.

#include <string>
#include <string_view>

namespace velkish {

// Replaces the first occurrence of Keyword, and only when it begins at a
// position no greater than the length of NewKeyWord (so an empty NewKeyWord
// replaces nothing). Nothing else is replaced.
std::string ReplaceString_special_case_1(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord);

// Replaces every occurrence: exactly what ReplaceString returns.
std::string ReplaceString_special_case_2(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord);

// Replaces the fifth, tenth, fifteenth ... occurrence. Occurrences are counted
// without overlap (the search resumes right behind each one), and counting
// starts again right behind every inserted text.
std::string ReplaceString_special_case_3(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord);

// Replaces the first occurrence that begins at position 400 or later; after
// each replacement it passes over the 5000 characters behind the inserted
// text and replaces the next occurrence that begins after them.
std::string ReplaceString_special_case_4(std::string_view pString, std::string_view Keyword,
                                         std::string_view NewKeyWord);

}  // namespace velkish
