#include "text/indexed_text.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "text/replace.hpp"

namespace velkish {

namespace {

// Finds up to this long are searched block by block: a block's copy of the
// text after it holds kReach - 1 bytes, so an occurrence that begins in a block
// lies wholly in its text. Longer finds are searched in the whole text.
constexpr std::size_t kReach = 64;
constexpr std::size_t kBlockSize = 512;  // own bytes of a new block
constexpr std::size_t kSplitSize = 4 * kBlockSize;  // a block that grows past this is cut up
constexpr unsigned kGramBits = 14;
constexpr std::size_t kByteRows = 256;
constexpr std::size_t kRows = kByteRows + (std::size_t{1} << kGramBits);

std::size_t gram_row(const char* at) {
    std::uint32_t gram;
    std::memcpy(&gram, at, sizeof gram);
    return kByteRows + ((gram * 0x9E3779B1u) >> (32 - kGramBits));
}

}  // namespace

IndexedText::IndexedText(std::string_view text) { assign(text); }

void IndexedText::assign(std::string_view text) {
    const std::size_t count = std::max<std::size_t>(1, (text.size() + kBlockSize - 1) / kBlockSize);
    blocks_.assign(count, Block{});
    order_.resize(count);
    rank_.resize(count);
    words_ = (count + 63) / 64;
    rows_.assign(kRows * words_, 0);
    for (std::size_t id = 0; id < count; ++id) {
        Block& block = blocks_[id];
        const std::size_t start = id * kBlockSize;
        block.own = std::min(kBlockSize, text.size() - start);
        block.text = text.substr(start, block.own + kReach - 1);
        order_[id] = rank_[id] = id;
        index(id, 0, block.text.size());
    }
}

std::string IndexedText::str() const {
    std::size_t size = 0;
    for (const Block& block : blocks_) size += block.own;
    std::string text;
    text.reserve(size);
    for (const std::size_t id : order_) text.append(blocks_[id].text, 0, blocks_[id].own);
    return text;
}

void IndexedText::apply(const PhrasePass& pass) {
    for (const PhrasePair& pair : pass.pairs) replace_all(pair.find, pair.replace);
}

void IndexedText::replace_all(std::string_view find, std::string_view replacement) {
    if (find.empty()) return;
    const Probes rows = probes(find);
    if (find.size() > kReach) {
        if (!anywhere(rows)) return;
        std::string text = str();
        if (velkish::replace_all(text, find, replacement)) assign(text);
        return;
    }
    const TextFinder finder(find);
    for (const std::size_t id : blocks_with(rows)) replace_in_block(id, finder, replacement);
}

// Sets the block's bits for the bytes text[from, to) of its text and for the
// substrings that start there.
void IndexedText::index(std::size_t id, std::size_t from, std::size_t to) {
    const std::string_view text = blocks_[id].text;
    // Locals, so that the compiler need not reload them after every store.
    const std::size_t words = words_;
    std::uint64_t* const column = rows_.data() + id / 64;
    const std::uint64_t bit = std::uint64_t{1} << (id % 64);
    to = std::min(to, text.size());
    for (std::size_t at = from; at < to; ++at)
        column[static_cast<unsigned char>(text[at]) * words] |= bit;
    const std::size_t gram_end = text.size() < 4 ? 0 : std::min(to, text.size() - 3);
    for (std::size_t at = from; at < gram_end; ++at) column[gram_row(text.data() + at) * words] |= bit;
}

// Clears the block's bits and sets them again from its text.
void IndexedText::reindex(std::size_t id) {
    const std::uint64_t keep = ~(std::uint64_t{1} << (id % 64));
    for (std::size_t row = 0; row < kRows; ++row) rows_[row * words_ + id / 64] &= keep;
    index(id, 0, blocks_[id].text.size());
}

// A new, empty block, not yet placed in the text.
void IndexedText::add_block() {
    blocks_.emplace_back();
    rank_.push_back(0);
    if (blocks_.size() <= words_ * 64) return;
    const std::size_t words = words_ * 2;
    std::vector<std::uint64_t> rows(kRows * words, 0);
    for (std::size_t row = 0; row < kRows; ++row)
        std::copy_n(rows_.begin() + static_cast<std::ptrdiff_t>(row * words_), words_,
                    rows.begin() + static_cast<std::ptrdiff_t>(row * words));
    rows_.swap(rows);
    words_ = words;
}

// The rows a find is looked up in: each byte of a short find, or a few
// substrings of a longer one spread from its start to its end.
IndexedText::Probes IndexedText::probes(std::string_view find) {
    Probes probes;
    if (find.size() < 4) {
        for (const char c : find) probes.rows[probes.count++] = static_cast<unsigned char>(c);
        return probes;
    }
    const std::size_t last = find.size() - 4;
    probes.count = std::min(probes.rows.size(), last + 1);
    for (std::size_t k = 0; k < probes.count; ++k) {
        const std::size_t at = probes.count == 1 ? 0 : last * k / (probes.count - 1);
        probes.rows[k] = gram_row(find.data() + at);
    }
    return probes;
}

// Whether every probe row has a bit in some block.
bool IndexedText::anywhere(const Probes& probes) const {
    for (std::size_t k = 0; k < probes.count; ++k) {
        const auto row = rows_.begin() + static_cast<std::ptrdiff_t>(probes.rows[k] * words_);
        if (std::all_of(row, row + static_cast<std::ptrdiff_t>(words_),
                        [](std::uint64_t word) { return word == 0; }))
            return false;
    }
    return true;
}

// The blocks, in text order, that have bits in every probe row.
const std::vector<std::size_t>& IndexedText::blocks_with(const Probes& probes) {
    candidates_.clear();
    for (std::size_t word = 0; word < words_; ++word) {
        std::uint64_t hits = ~std::uint64_t{0};
        for (std::size_t k = 0; k < probes.count && hits != 0; ++k)
            hits &= rows_[probes.rows[k] * words_ + word];
        for (; hits != 0; hits &= hits - 1)
            candidates_.push_back(word * 64 + static_cast<std::size_t>(std::countr_zero(hits)));
    }
    const auto by_rank = [&](std::size_t a, std::size_t b) { return rank_[a] < rank_[b]; };
    if (!std::is_sorted(candidates_.begin(), candidates_.end(), by_rank))
        std::sort(candidates_.begin(), candidates_.end(), by_rank);
    return candidates_;
}

// Replaces the occurrences that begin in the block; an occurrence may run on
// into the blocks after it.
void IndexedText::replace_in_block(std::size_t id, const TextFinder& find,
                                   std::string_view replacement) {
    Block& block = blocks_[id];
    std::size_t at = find.in(block.text);
    if (at >= block.own) return;

    const std::size_t first = at;
    const std::string_view text = block.text;
    scratch_.clear();
    inserted_.clear();
    std::size_t from = 0;
    do {
        scratch_ += text.substr(from, at - from);
        inserted_.push_back(scratch_.size());
        scratch_ += replacement;
        from = at + find.size();
        at = find.in(text, from);
    } while (at < block.own);
    const std::size_t taken = from > block.own ? from - block.own : 0;  // from the blocks after
    if (from < block.own) scratch_ += text.substr(from, block.own - from);
    const std::size_t own = scratch_.size();
    scratch_ += text.substr(block.own);  // the copy of the text after the block, as it was
    block.text.swap(scratch_);
    block.own = own;

    for (const std::size_t p : inserted_) index(id, p < 3 ? 0 : p - 3, p + replacement.size());
    if (taken > 0) erase_front(rank_[id] + 1, taken);
    refresh_tails_before(rank_[id], first);
    if (block.own > kSplitSize) split(id);
}

// Copies the text after the block again; what follows the block has changed
// from `changed` bytes behind its end on, and that is indexed.
void IndexedText::refresh_tail(std::size_t id, std::size_t changed) {
    Block& block = blocks_[id];
    const std::size_t end = block.own + kReach - 1;
    block.text.resize(block.own);
    for (std::size_t rank = rank_[id] + 1; rank < order_.size() && block.text.size() < end; ++rank) {
        const Block& next = blocks_[order_[rank]];
        block.text.append(next.text, 0, std::min(next.own, end - block.text.size()));
    }
    const std::size_t from = block.own + changed;
    index(id, from < 3 ? 0 : from - 3, block.text.size());
}

// The text has changed from `offset` bytes into the block at `rank` on:
// refreshes the blocks before it whose copy of the text after them reaches
// that far.
void IndexedText::refresh_tails_before(std::size_t rank, std::size_t offset) {
    while (rank-- > 0 && offset < kReach - 1) {
        refresh_tail(order_[rank], offset);
        offset += blocks_[order_[rank]].own;
    }
}

// Deletes `count` bytes from the start of the block at `rank` on.
void IndexedText::erase_front(std::size_t rank, std::size_t count) {
    for (;; ++rank) {
        Block& block = blocks_[order_[rank]];
        const std::size_t k = std::min(count, block.own);
        block.text.erase(0, k);
        block.own -= k;
        count -= k;
        if (count == 0) break;
    }
    refresh_tails_before(rank, 0);
}

// Cuts an overgrown block into blocks of kBlockSize.
void IndexedText::split(std::size_t id) {
    const std::string text = std::move(blocks_[id].text);
    const std::size_t own = blocks_[id].own;
    std::vector<std::size_t> pieces{id};
    while (pieces.size() * kBlockSize < own) {
        pieces.push_back(blocks_.size());
        add_block();
    }
    const auto at = order_.begin() + static_cast<std::ptrdiff_t>(rank_[id]) + 1;
    order_.insert(at, pieces.begin() + 1, pieces.end());
    for (std::size_t rank = rank_[id]; rank < order_.size(); ++rank) rank_[order_[rank]] = rank;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Block& piece = blocks_[pieces[k]];
        const std::size_t start = k * kBlockSize;
        piece.own = std::min(kBlockSize, own - start);
        piece.text = text.substr(start, piece.own + kReach - 1);
        reindex(pieces[k]);
    }
}

void IndexedText::trim_spaces() {
    std::size_t leading = 0;
    for (const std::size_t id : order_) {
        const Block& block = blocks_[id];
        std::size_t k = 0;
        while (k < block.own && block.text[k] == ' ') ++k;
        leading += k;
        if (k < block.own) break;
    }
    if (leading > 0) erase_front(0, leading);

    for (std::size_t rank = order_.size(); rank-- > 0;) {
        const std::size_t id = order_[rank];
        Block& block = blocks_[id];
        if (block.own == 0) continue;
        std::size_t k = 0;
        while (k < block.own && block.text[block.own - 1 - k] == ' ') ++k;
        if (k == 0) break;
        block.own -= k;
        refresh_tail(id, 0);
        refresh_tails_before(rank, block.own);
        if (block.own > 0) break;
    }
}

}  // namespace velkish
