#pragma once
// The replace-all primitive every pass is built on, and its substring search.

#include <string>
#include <string_view>

namespace velkish {

// Replaces every occurrence of `find` in `text` by `replacement`, searching
// left to right, case-sensitively, and resuming right after each inserted
// text (so occurrences never overlap and inserted text is never searched
// again). An empty find changes nothing. Returns whether anything was replaced.
bool replace_all(std::string& text, std::string_view find, std::string_view replacement);

// Replaces the occurrences of `find` that `next` picks, in one sweep: next(from)
// gives the byte offset of the next occurrence to replace at or after `from`
// (where the last replaced occurrence ends, 0 at first), or npos. Every search
// runs on the text as it was, since what follows an insertion is the old text
// behind the replaced occurrence. An empty find changes nothing. Returns
// whether anything was replaced.
template <class Next>
bool replace_picked(std::string& text, std::string_view find, std::string_view replacement,
                    Next next);

// What text.find(find, from) returns, found many times faster when the find
// begins with a common byte such as a space.
std::size_t find_text(std::string_view text, std::string_view find, std::size_t from = 0);

// find_text with the work that depends on the find alone done once.
class TextFinder {
public:
    explicit TextFinder(std::string_view find);
    std::size_t in(std::string_view text, std::size_t from = 0) const;
    std::size_t size() const { return find_.size(); }

private:
    std::string_view find_;
    std::size_t first_ = 0;  // the two bytes tested at every start: the first and
    std::size_t last_ = 0;   // last that are not spaces, since most finds begin and end with one
};

// The buffer a replacement builds the new text in; kept, so that its storage
// is reused.
std::string& replacement_scratch();

template <class Next>
bool replace_picked(std::string& text, std::string_view find, std::string_view replacement,
                    Next next) {
    constexpr auto npos = std::string_view::npos;
    std::size_t at = find.empty() ? npos : next(0);
    if (at == npos) return false;
    std::string& out = replacement_scratch();
    out.clear();
    std::size_t from = 0;
    for (; at != npos; at = next(from)) {
        out.append(text, from, at - from);
        out += replacement;
        from = at + find.size();
    }
    out.append(text, from);
    text.swap(out);
    return true;
}

}  // namespace velkish
