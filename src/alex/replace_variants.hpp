#pragma once
// Selective forms of replace_all that replace only some occurrences of a
// text, in place; each returns whether anything was replaced. Positions and
// lengths count characters (code points of the UTF-8 text), from 1; there is
// no length bound. An empty find changes nothing.

#include <string>
#include <string_view>

namespace velkish {

// Replaces the first occurrence of `find`, and only when it begins at a
// position no greater than the length of `replacement` (so an empty
// replacement replaces nothing). Nothing else is replaced.
bool replace_first_near_start(std::string& text, std::string_view find,
                              std::string_view replacement);

// Replaces the fifth, tenth, fifteenth ... occurrence. Occurrences are counted
// without overlap (the search resumes right behind each one), and counting
// starts again right behind every inserted text.
bool replace_every_fifth(std::string& text, std::string_view find, std::string_view replacement);

// Replaces the first occurrence that begins at position 400 or later; after
// each replacement it passes over the 5000 characters behind the inserted
// text and replaces the next occurrence that begins after them.
bool replace_from_400_one_per_5000(std::string& text, std::string_view find,
                                   std::string_view replacement);

}  // namespace velkish
