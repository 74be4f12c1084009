#pragma once
// The narrator pairs of Alex emulation, in the order in which they act, in
// four groups by the replace function that applies them.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "pipeline/pass.hpp"

namespace velkish {

// ReplaceString or one of its selective forms.
using Replacer = std::string (*)(std::string_view pString, std::string_view Keyword,
                                 std::string_view NewKeyWord);

struct NarratorGroup {
    Replacer replace;
    std::span<const PhrasePair> pairs;
};

// 1: ReplaceString (54 pairs); 2: ReplaceString_special_case_2 (49);
// 3: ReplaceString_special_case_3 (11); 4: ReplaceString_special_case_4 (5).
extern const std::array<NarratorGroup, 4> narrator_groups;

}  // namespace velkish
