#pragma once
// A phrase pass: a named, ordered table of literal find/replace pairs applied
// one after another to a working buffer.

#include <span>
#include <string>
#include <string_view>

namespace velkish {

struct PhrasePair {
    std::string_view find;
    std::string_view replace;
};

struct PhrasePass {
    std::string_view name;
    std::span<const PhrasePair> pairs;
};

// Applies every pair of the pass, in order, with replace_all: each pair sees
// the result of all pairs before it.
void apply_pass(std::string& buffer, const PhrasePass& pass);

}  // namespace velkish
