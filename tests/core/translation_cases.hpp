#pragma once
// Tables of whole translations: each input goes through the same translate()
// that the window's Translate button runs.

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

#include "translation/translate.hpp"

namespace velkish {

struct TranslationCase {
    const char* input;
    const char* expected;
};

inline void expect_translations(Direction direction, std::span<const TranslationCase> cases) {
    for (const TranslationCase& c : cases)
        EXPECT_EQ(translate(c.input, direction), c.expected) << "input: \"" << c.input << "\"";
}

inline void expect_translations(Direction direction,
                                std::initializer_list<TranslationCase> cases) {
    expect_translations(direction, std::span(cases.begin(), cases.size()));
}

}  // namespace velkish
