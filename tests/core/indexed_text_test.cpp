// The indexed buffer right after an edit behind a block edge: a long find that
// begins before the edge and ends in the edited bytes must be seen by the
// block before the edge, in its copy of the text after it. Blocks start every
// 512 bytes of a new text; a block that grows past 2,048 is cut up the same way.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "first_difference.hpp"
#include "reference.hpp"
#include "text/indexed_text.hpp"

using namespace velkish;
using velkish::testing_support::same_text;

namespace {

std::string random_text(char first, std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < size) text += static_cast<char>(first + rng() % 26);
    return text;
}

// One replace-all: the find is the text's bytes [at, at + size) just then.
struct Edit {
    std::size_t at;
    std::size_t size;
    std::string repl;
};

TEST(IndexedText, LongFindsSeeAnEditJustPastABlockEdge) {
    // Lowercase text, edits in digits: an edited byte is new to every block.
    const std::string text = random_text('a', 1200, 5);
    const std::string grown = random_text('A', 2000, 6);  // cuts block 0 into five
    const Edit emptied{512, 64, ""};                      // eight of these empty block 1
    const struct {
        const char* name;
        std::vector<Edit> edits;
    } cases[] = {
        {"64 bytes from 511 into an edit at 574", {{574, 4, "0123"}, {511, 64, "#"}}},
        {"63 bytes from 511 into an edit at 573", {{573, 4, "0123"}, {511, 63, "#"}}},
        {"65 bytes from 511 into an edit at 575", {{575, 4, "0123"}, {511, 65, "#"}}},
        {"64 bytes after a growing edit", {{574, 4, "0123456789"}, {511, 64, "#"}}},
        {"64 bytes after a shrinking edit", {{574, 4, "0"}, {511, 64, "#"}}},
        {"64 bytes after a deletion", {{560, 20, ""}, {511, 64, "#"}}},
        {"64 bytes from 1023 into an edit at 1086", {{1086, 4, "0123"}, {1023, 64, "#"}}},
        {"63 bytes from 1023 into an edit at 1085", {{1085, 4, "0123"}, {1023, 63, "#"}}},
        {"64 bytes over an edit that ran past the edge", {{500, 20, "0"}, {480, 64, "#"}}},
        {"64 bytes over an emptied block",
         {emptied, emptied, emptied, emptied, emptied, emptied, emptied, emptied,
          {574, 4, "0123"}, {511, 64, "#"}}},
        {"64 bytes over an edge made by a split",
         {{100, 4, grown}, {1086, 4, "0123"}, {1023, 64, "#"}}},
        {"64 bytes from the last piece of a split",
         {{100, 4, grown}, {2570, 4, "0123"}, {2507, 64, "#"}}},
    };
    for (const auto& c : cases) {
        std::string plain = text;
        IndexedText indexed(text);
        for (std::size_t step = 0; step < c.edits.size(); ++step) {
            const Edit& edit = c.edits[step];
            const std::string find = plain.substr(edit.at, edit.size);
            plain = reference::replace_all(plain, find, edit.repl);
            indexed.replace_all(find, edit.repl);
            const auto same = same_text(indexed.str(), plain);
            EXPECT_TRUE(same) << c.name << ", step " << step;
            if (!same) break;
        }
    }
}

}  // namespace
