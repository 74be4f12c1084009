#include "lookup/word_box.hpp"

#include <algorithm>

#include "lookup/word_lists.hpp"
#include "text/replace.hpp"
#include "text/utf8.hpp"

namespace velkish {

namespace {

constexpr int kEnter = 13;
constexpr int kZeroKey = 48;

// The byte length of the character that starts at `at`.
std::size_t char_size(std::string_view text, std::size_t at) {
    return skip_characters(text, at, 1) - at;
}

// The byte offset of character `index`, or the size when the text is shorter.
std::size_t byte_offset(std::string_view text, std::size_t index) {
    return std::min(skip_characters(text, 0, index), text.size());
}

// How many characters of `text` are exactly `character`.
std::size_t count_equal(std::string_view text, std::string_view character) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t size = char_size(text, at);
        if (text.substr(at, size) == character) ++count;
        at += size;
    }
    return count;
}

// The UTF-8 text of the code-page character with this code (Latin-1).
std::string code_page_character(int code) {
    if (code < 0x80) return std::string(1, static_cast<char>(code));
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

bool holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Rewrites every lastDelimeter of the list as the separator box's text, which
// then becomes lastDelimeter.
void change_separator(WordBoxState& state) {
    // The separator is one character, so its occurrences never overlap and a
    // replace-all gives the same text as rewriting them from the last one back.
    replace_all(state.txtList, state.lastDelimeter, state.txtDelim);
    state.lastDelimeter = state.txtDelim;
}

// Enter on a word that holds the separator: the first code from 255 down
// whose character is in none of the word, the separator and the list becomes
// the separator, and the word is added as one item.
std::optional<std::string_view> add_with_new_separator(WordBoxState& state) {
    const std::string& word = state.txtSingle_Word.text;
    for (int code = 255; code >= 1; --code) {
        std::string candidate = code_page_character(code);
        if (holds(word, candidate) || holds(state.lastDelimeter, candidate) ||
            holds(state.txtList, candidate))
            continue;
        state.txtDelim = std::move(candidate);
        change_separator(state);
        state.txtList += state.txtDelim;
        state.txtList += word;
        return std::nullopt;
    }
    return no_separator_left_message;
}

// Drops the box's selection, adds the rest of `item` and selects the added part.
void complete_with(TextBox& box, std::string_view item) {
    std::string& text = box.text;
    const std::size_t from = byte_offset(text, box.sel_start);
    text.erase(from, byte_offset(std::string_view(text).substr(from), box.sel_length));
    const std::size_t kept = character_count(text);
    if (character_count(item) > kept) text += item.substr(byte_offset(item, kept));
    box.sel_start = kept;
    box.sel_length = character_count(text) - kept;
}

}  // namespace

std::optional<std::string_view> word_box_key_press(WordBoxState& state, int character) {
    TextBox& box = state.txtSingle_Word;
    if (box.text == word_box_prompt) box = TextBox{};

    if (const auto list = word_list_for(box.text)) {
        // A built-in list is divided by ",", so the separator goes back to it.
        state.txtList = *list;
        state.txtDelim = std::string(list_separator);
        state.lastDelimeter = state.txtDelim;
    }

    const std::string& word = box.text;
    const bool enter = character == kEnter;
    const bool holds_separator = holds(word, state.lastDelimeter);
    if (enter && !word.empty() && !holds_separator) {
        if (state.txtList.empty()) {
            state.txtList = word;
        } else {
            state.txtList += state.txtDelim;
            state.txtList += word;
        }
        return std::nullopt;
    }
    if (enter && holds_separator) return add_with_new_separator(state);

    if (state.txtDelim != state.lastDelimeter) {
        state.txtDelim = state.lastDelimeter;
        return separator_in_list_message;
    }
    return std::nullopt;
}

void word_box_key_up(WordBoxState& state, int key_code) {
    complete_word(state.txtSingle_Word, state.txtList, state.txtDelim, key_code);
}

bool complete_word(TextBox& box, std::string_view list, std::string_view separator, int key_code) {
    if (key_code <= kZeroKey) return false;
    const std::string typed = box.text;
    if (typed.empty()) return false;

    // The items are the texts between separators, the first before the first
    // separator and the last after the last one; there are one more of them
    // than characters equal to the separator.
    const std::size_t items = count_equal(list, separator) + 1;
    std::string_view rest = list;
    for (std::size_t n = 1; n <= items; ++n) {
        const std::size_t end = separator.empty() ? 0 : rest.find(separator);
        const std::string_view item = rest.substr(0, end);
        if (item.starts_with(typed)) {
            complete_with(box, item);
            return true;
        }
        if (end == std::string_view::npos) break;  // the items left are empty
        rest.remove_prefix(end + separator.size());
    }
    return false;
}

void separator_box_key_press(WordBoxState& state, int character) {
    if (character != kEnter) return;
    if (!holds(state.txtList, state.txtDelim))
        change_separator(state);
    else if (state.txtDelim != state.lastDelimeter)
        state.txtDelim = state.lastDelimeter;
}

}  // namespace velkish
