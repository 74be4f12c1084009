#pragma once
// The pass order of each direction: its 56 phrase passes, with the lamp
// checkpoints that fall after some of them.

#include <span>

#include "text/pass.hpp"

namespace velkish {

enum class Direction { VelkishToEnglish, EnglishToVelkish };

struct PassStep {
    const PhrasePass* pass;
    int lamps_after;  // lamps lit after this pass (0: no checkpoint)
};

// The extra group (capitalised, then lowercase), then a to z with each
// lowercase pass before its capitalised twin; checkpoints after e, o and t.
std::span<const PassStep> pass_order(Direction direction);

}  // namespace velkish
