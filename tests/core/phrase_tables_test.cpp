// Every phrase pass of both directions: its pair count, and that each pair has
// the shape of its pass apart from the pairs listed as departing from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "translation/pass_order.hpp"

using namespace velkish;

namespace {

struct ExpectedPass {
    std::string_view name;
    std::size_t pairs;
    // Find texts of the pairs whose find or replacement text departs from the
    // pass's shape (a capitalised pair in a lowercase pass, a name kept in
    // capitals, a text without its end space...).
    std::vector<std::string_view> off_shape = {};
};

const std::vector<ExpectedPass> expected_passes = {
#include "expected_english_velkish_a_m.inc"
#include "expected_english_velkish_n_z.inc"
#include "expected_velkish_english.inc"
};

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }

bool ends_with_one_space(std::string_view s) {
    return s.size() >= 2 && s.back() == ' ' && s[s.size() - 2] != ' ';
}

// Capitalised: no space in front, not a lowercase letter first, one space at the end.
bool capitalised_shape(std::string_view s) {
    return !s.empty() && s[0] != ' ' && !is_lower(s[0]) && ends_with_one_space(s);
}

// Lowercase: one space at each end, not a capital after the leading space.
bool lowercase_shape(std::string_view s) {
    return s.size() >= 3 && s[0] == ' ' && s[1] != ' ' && !is_upper(s[1]) &&
           ends_with_one_space(s);
}

TEST(PhraseTables, EveryPassHasItsCountAndShape) {
    std::map<std::string_view, const ExpectedPass*> by_name;
    for (const ExpectedPass& e : expected_passes) by_name[e.name] = &e;

    std::size_t seen = 0;
    for (Direction d : {Direction::VelkishToEnglish, Direction::EnglishToVelkish}) {
        for (const PassStep& step : pass_order(d)) {
            const PhrasePass& pass = *step.pass;
            const auto found = by_name.find(pass.name);
            ASSERT_NE(found, by_name.end()) << pass.name << " has no expected entry";
            const ExpectedPass& expected = *found->second;
            ++seen;
            // The pass's one guard against a pair left out or doubled.
            EXPECT_EQ(pass.pairs.size(), expected.pairs) << pass.name;

            const bool capitalised = pass.name.find("_cap_") != std::string_view::npos;
            auto shaped = capitalised ? capitalised_shape : lowercase_shape;
            std::vector<std::string_view> departing;
            for (const PhrasePair& pair : pass.pairs) {
                EXPECT_FALSE(pair.find.empty()) << pass.name;
                if (!shaped(pair.find) || !shaped(pair.replace)) departing.push_back(pair.find);
            }
            std::vector<std::string_view> listed = expected.off_shape;
            std::sort(departing.begin(), departing.end());
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(departing, listed) << pass.name;
        }
    }
    EXPECT_EQ(seen, expected_passes.size());
}

}  // namespace
