/*
 * Finds a text's glossary entry by exact comparison and offers two separate ways to normalise a
 * text; look_up calls neither, so a caller wanting case or punctuation ignored has to apply them
 * first.
 */
#include "lookup/glossary.hpp"

#include "text/replace.hpp"
#include "text/trim.hpp"

namespace velkish {

GlossaryAnswer look_up(std::string_view text) {
    for (const auto segment : {glossary_segment_1, glossary_segment_2, glossary_segment_3})
        for (const GlossaryEntry& entry : segment)
            if (entry.word == text) return {entry.meaning, entry.origin};
    return {no_match_meaning, {}};
}

std::string lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string clean_selection(std::string_view selectedText) {
    // Deleted in this order, one replace-all per character.
    static constexpr std::string_view deleted = "\n\r\t .?()\"'!@#%^&*+=/\\[]{}:;`~,-|";
    static_assert(deleted.size() == 32);

    std::string text(trim_spaces(selectedText));
    // Inner spaces and hyphens go as well as the outer ones: " hen-korm " comes out as "henkorm".
    for (const char c : deleted) replace_all(text, std::string_view(&c, 1), "");
    return text;
}

}  // namespace velkish
