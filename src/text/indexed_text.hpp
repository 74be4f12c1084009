#pragma once
// A working buffer built for running thousands of replace-alls in a row.
//
// The text is kept in blocks of about half a kilobyte. For every byte value
// and every hashed four-byte substring there is a row with one bit per block,
// set when the block may hold it, so a find text whose bits meet in no block is
// ruled out with a few word operations, one that may occur is searched for
// only in the blocks where they meet, and a replacement rewrites only its
// block. Bits are set as text comes in and cleared only when a block is cut
// up: they may say "maybe" wrongly, never "absent".

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/pass.hpp"
#include "text/replace.hpp"

namespace velkish {

class IndexedText {
public:
    explicit IndexedText(std::string_view text);

    // replace_all on the text.
    void replace_all(std::string_view find, std::string_view replacement);

    // Every pair of the pass, in order, as apply_pass does.
    void apply(const PhrasePass& pass);

    // Deletes the space characters at both ends of the text.
    void trim_spaces();

    std::string str() const;

private:
    struct Block {
        std::string text;     // the block's own bytes, then a copy of the bytes after them
        std::size_t own = 0;  // how many of text's bytes are the block's own
    };

    struct Probes {
        std::array<std::size_t, 8> rows{};
        std::size_t count = 0;
    };

    void assign(std::string_view text);
    void add_block();
    void index(std::size_t id, std::size_t from, std::size_t to);
    void reindex(std::size_t id);
    static Probes probes(std::string_view find);
    bool anywhere(const Probes& probes) const;
    const std::vector<std::size_t>& blocks_with(const Probes& probes);
    void replace_in_block(std::size_t id, const TextFinder& find, std::string_view replacement);
    void refresh_tail(std::size_t id, std::size_t changed);
    void refresh_tails_before(std::size_t rank, std::size_t offset);
    void erase_front(std::size_t rank, std::size_t count);
    void split(std::size_t id);

    std::vector<Block> blocks_;       // by id
    std::vector<std::size_t> order_;  // ids in the order of the text
    std::vector<std::size_t> rank_;   // each id's place in order_
    std::vector<std::uint64_t> rows_;  // the rows, words_ words each; bit id is block id's
    std::size_t words_ = 0;
    std::vector<std::size_t> candidates_;
    std::string scratch_;                // the next text of a block being rewritten
    std::vector<std::size_t> inserted_;  // where its replacements stand
};

}  // namespace velkish
