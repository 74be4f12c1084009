/*
 * Replaces a keyword throughout a text in one sweep; ReplaceString runs the in-place form on a
 * copy.
 */
#include "pipeline/replace.hpp"

namespace velkish {

std::string ReplaceString(std::string_view pString, std::string_view Keyword,
                          std::string_view NewKeyWord) {
    std::string s(pString);
    replace_all(s, Keyword, NewKeyWord);
    return s;
}

bool replace_all(std::string& text, std::string_view Keyword, std::string_view NewKeyWord) {
    // An empty keyword would match without moving the search on, and the loop would never end.
    if (Keyword.empty()) return false;
    const std::string_view source(text);
    std::size_t at = source.find(Keyword);
    if (at == std::string_view::npos) return false;

    // One sweep: copy the stretch before each occurrence, then the new text.
    static thread_local std::string out;
    out.clear();
    out.reserve(text.size() + (NewKeyWord.size() > Keyword.size() ? text.size() / 4 : 0));
    std::size_t from = 0;
    do {
        out.append(source, from, at - from);
        out.append(NewKeyWord);
        // Replacing "aa" by "b" in "aaa" resumes at 2, finds nothing more and gives "ba".
        from = at + Keyword.size();
        at = source.find(Keyword, from);
    } while (at != std::string_view::npos);
    out.append(source, from);
    // The source view reads text until here; the swap also keeps the old storage for the next
    // call.
    text.swap(out);
    return true;
}

}  // namespace velkish
