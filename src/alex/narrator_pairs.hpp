#pragma once
// The narrator pairs of Alex emulation, in the order in which they act, in
// four groups by the replace function that applies them.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "text/pass.hpp"

namespace velkish {

// replace_all or one of its selective forms.
using Replacer = bool (*)(std::string& text, std::string_view find, std::string_view replacement);

struct NarratorGroup {
    Replacer replace;
    std::span<const PhrasePair> pairs;
};

// 1: replace_all (54 pairs); 2: replace_all (49); 3: replace_every_fifth (11);
// 4: replace_from_400_one_per_5000 (5).
extern const std::array<NarratorGroup, 4> narrator_groups;

}  // namespace velkish
