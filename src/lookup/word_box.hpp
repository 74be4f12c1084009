#pragma once
// The word box's auto-completion as plain functions over the state of the
// boxes involved. A window handler copies its boxes into a WordBoxState,
// calls one function, writes the state back and shows the message, if any.
//
// Texts are UTF-8; selection starts and lengths count characters (code
// points). Key codes are those of a classic desktop toolkit: a key press
// gives the character code (8 Backspace, 13 Enter), a key release gives the
// key code (8 Backspace, 13 Enter, 32 Space, arrows 37-40, 46 Delete, 48 to 57
// the digit keys, 65 to 90 the letter keys, whatever the shift state).
//
// Character codes 1 to 255, from which a new separator is chosen, stand for
// the Latin-1 characters U+0001 to U+00FF (code 255 is "ÿ", two bytes in
// UTF-8). A separator is always one character.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velkish {

inline constexpr std::string_view word_box_prompt = "Type in lower-case to auto-complete Velkish.";
inline constexpr std::string_view separator_in_list_message =
    "You can only enter delimeter characters that Do not exist in the list.";
inline constexpr std::string_view no_separator_left_message =
    "Error: there are no unique delimeters left, cannot add to datalist.";

// The start value of the separator, and the separator of every built-in list.
inline constexpr std::string_view list_separator = ",";

// A text box's text and selection, in characters.
struct TextBox {
    std::string text;
    std::size_t sel_start = 0;
    std::size_t sel_length = 0;
};

// What the auto-completion reads and writes; the defaults are the start values.
struct WordBoxState {
    TextBox txtSingle_Word{std::string(word_box_prompt)};  // the word box
    std::string txtList;                                   // the word list
    std::string txtDelim{list_separator};                  // the separator box
    std::string lastDelimeter{list_separator};             // the separator the list uses
};

// Key press in the word box, before the box inserts the key's character:
// empties the prompt, loads the built-in list named by the box's text (and
// sets both separators back to ","), and on Enter (13) adds the box's text to
// the list, choosing a new separator when the text holds the current one.
// Returns the text of a message box to show, if any.
std::optional<std::string_view> word_box_key_press(WordBoxState& state, int character);

// Key release in the word box: complete_word over the word box with the list
// and the separator box's text.
void word_box_key_up(WordBoxState& state, int key_code);

// For a key code above 48, completes the box's text with the first item of
// `list` (split at `separator`) that begins with it: the selection is
// dropped, the rest of the item added and selected. Returns whether an item
// matched; only then may the box have changed.
bool complete_word(TextBox& box, std::string_view list, std::string_view separator, int key_code);

// Key press in the separator box: on Enter, a separator that the list does
// not hold replaces lastDelimeter throughout the list; otherwise the box gets
// lastDelimeter back.
void separator_box_key_press(WordBoxState& state, int character);

}  // namespace velkish
