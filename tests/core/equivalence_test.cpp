// The fast translation path against the plainest possible one: every pair of
// every pass applied with a find-and-copy replace-all over a std::string.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "first_difference.hpp"
#include "reference.hpp"
#include "text/indexed_text.hpp"
#include "text/replace.hpp"
#include "translation/pass_order.hpp"
#include "translation/translate.hpp"

using namespace velkish;
using velkish::testing_support::same_text;

namespace {

// Words, marks, spacing, line breaks, bars and bytes outside ASCII.
const std::vector<std::string> kBits = {
    "the", "and", "a", "an", "A", "An", "I", "Me", "My", "owl", "apple", "he", "said", "money",
    "punch", "horn", "color", "with", "very", "tv", "parole officer", "boy", ".", ",", "?", "!",
    "(", ")", "\"", "'", "-", ":", ";", "...", "@", "#", "%", "&", "*", "+", "=", "/", "\\",
    "[", "]", "{", "}", "^", "`", "~", "$", "<", ">", "_", "5", " ", "  ", "\n", "\r\n", "\r",
    "\t", "|", "\xC3\xA9", "\xE2\x80\x94", "\xFF", "\x80"};

// The finds and replacements of both tables, as written and without their
// leading spaces.
std::vector<std::string> table_pieces() {
    std::vector<std::string> pieces;
    for (const Direction direction : {Direction::VelkishToEnglish, Direction::EnglishToVelkish})
        for (const PassStep& step : pass_order(direction))
            for (const PhrasePair& pair : step.pass->pairs)
                for (const std::string_view text : {pair.find, pair.replace}) {
                    pieces.emplace_back(text);
                    const std::size_t word = text.find_first_not_of(' ');
                    if (word != std::string_view::npos) pieces.emplace_back(text.substr(word));
                }
    return pieces;
}

// Table pieces and bits, most of them followed by a space, some glued to a bit.
std::string random_text(std::mt19937& rng, const std::vector<std::string>& table,
                        std::size_t size) {
    const auto bit = [&] { return kBits[rng() % kBits.size()]; };
    std::string text;
    while (text.size() < size) {
        text += rng() % 2 == 0 ? table[rng() % table.size()] : bit();
        const auto gap = rng() % 10;
        if (gap < 6) text += ' ';
        if (gap == 6) text += bit();
    }
    return text;
}

TEST(Equivalence, TranslationsMatchThePlainReplaceAllPipeline) {
    const std::vector<std::string> table = table_pieces();
    constexpr unsigned kSeed = 20240611;
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<std::size_t> small(0, 1500);
    std::uniform_int_distribution<std::size_t> large(1500, 9000);
    for (int n = 0; n < 200; ++n) {
        std::string input = random_text(rng, table, n % 8 == 0 ? large(rng) : small(rng));
        if (n % 5 == 0) input.insert(0, n % 10 == 0 ? "I " : "My ");
        for (const auto& [direction, alex] :
             {std::pair{Direction::VelkishToEnglish, false},
              std::pair{Direction::EnglishToVelkish, false},
              std::pair{Direction::EnglishToVelkish, true}}) {
            ASSERT_TRUE(same_text(translate(input, direction, alex),
                                  reference::translate(input, direction, alex)))
                << "seed " << kSeed << ", text " << n << " of " << input.size() << " bytes, "
                << (direction == Direction::VelkishToEnglish ? "Velkish to English"
                                                              : "English to Velkish")
                << (alex ? ", Alex on" : "");
        }
    }
}

// Random replace-alls on a small alphabet, so that occurrences are dense, run
// into one another, straddle block edges, grow blocks past splitting and
// empty them; each find is cut from the current text, up to past the length
// searched block by block.
TEST(Equivalence, IndexedTextMatchesPlainReplaceAll) {
    constexpr unsigned kSeed = 7;
    std::mt19937 rng(kSeed);
    const std::string_view alphabet = "aab  |";
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    const auto random_string = [&](std::size_t size) {
        std::string s;
        while (s.size() < size) s += alphabet[letter(rng)];
        return s;
    };
    const std::size_t find_sizes[] = {1, 1, 2, 3, 4, 5, 7, 12, 40, 63, 64, 65, 90};
    for (int round = 0; round < 80; ++round) {
        std::string plain = random_string(std::uniform_int_distribution<std::size_t>(0, 5000)(rng));
        IndexedText indexed(plain);
        for (int step = 0; step < 30; ++step) {
            std::string find;
            const std::size_t size = find_sizes[rng() % std::size(find_sizes)];
            if (plain.size() > size && rng() % 4 != 0)
                find = plain.substr(rng() % (plain.size() - size), size);
            else
                find = random_string(size);
            // Mostly the same length or a little longer or shorter; now and
            // then much longer, or nothing at all.
            std::string repl;
            const auto kind = rng() % 10;
            if (kind == 1) repl = random_string(find.size() * 4 + 10);
            if (kind > 1) repl = random_string(find.size() - std::min<std::size_t>(find.size(), 2) + rng() % 5);
            if (plain.size() > 20000) repl.clear();
            indexed.replace_all(find, repl);
            plain = reference::replace_all(plain, find, repl);
            if (step % 13 == 12) {
                indexed.trim_spaces();
                plain = reference::trim(plain);
            }
            ASSERT_TRUE(same_text(indexed.str(), plain))
                << "seed " << kSeed << ", round " << round << ", step " << step << ": \"" << find
                << "\" -> \"" << repl << "\"";
        }
    }
}

// Finds around the longest length searched block by block, each cut from a
// fresh text at one position, so that at some positions they run as far past
// a block edge as they can.
TEST(Equivalence, LongFindsCutFromEveryPosition) {
    constexpr unsigned kSeed = 11;
    std::mt19937 rng(kSeed);
    std::string text;
    while (text.size() < 1200) text += static_cast<char>('a' + rng() % 26);
    for (const std::size_t size : {62, 63, 64, 65}) {
        for (std::size_t at = 0; at + size <= text.size(); ++at) {
            const std::string find = text.substr(at, size);
            IndexedText indexed(text);
            indexed.replace_all(find, "#");
            ASSERT_TRUE(same_text(indexed.str(), reference::replace_all(text, find, "#")))
                << "seed " << kSeed << ": " << size << " bytes at " << at;
        }
    }
}

// Every start position and text length around the sixteen and thirty-two
// positions that the search tests at a time, finds of spaces included.
TEST(Equivalence, FindTextMatchesStringViewFind) {
    std::mt19937 rng(3);
    for (int round = 0; round < 3000; ++round) {
        std::string text, find;
        for (auto n = rng() % 100; n > 0; --n) text += "ab  "[rng() % 4];
        for (auto n = rng() % 6; n > 0; --n) find += "ab  "[rng() % 4];
        if (rng() % 3 == 0 && !text.empty()) find = text.substr(rng() % text.size(), rng() % 40);
        for (std::size_t from = 0; from <= text.size() + 1; ++from)
            ASSERT_EQ(find_text(text, find, from), std::string_view(text).find(find, from))
                << "\"" << find << "\" in \"" << text << "\" from " << from;
    }
}

TEST(Equivalence, TrimsSpacesOfAnyLength) {
    const std::string spaces(3000, ' ');
    const struct {
        std::string text, trimmed;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {spaces, ""},
        {"  a b  ", "a b"},
        {spaces + "a" + spaces, "a"},
        {spaces + "a \n b" + spaces + "c\t" + spaces, "a \n b" + spaces + "c\t"},
    };
    for (const auto& c : cases) {
        IndexedText indexed(c.text);
        indexed.trim_spaces();
        EXPECT_TRUE(same_text(indexed.str(), c.trimmed)) << c.text.size() << " characters";
        indexed.replace_all("a", "x");  // still indexed right after trimming
        EXPECT_TRUE(same_text(indexed.str(), reference::replace_all(c.trimmed, "a", "x")))
            << c.text.size() << " characters";
    }
}

}  // namespace
