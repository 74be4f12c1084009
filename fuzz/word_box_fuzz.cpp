// The word box driven by any sequence of key presses and releases, with
// Enter adding words and choosing new separators.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lookup/word_box.hpp"
#include "text/utf8.hpp"
#include "utf8_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velkish::WordBoxState state;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const int key = data[i + 1];
        switch (data[i] % 4) {
            case 0: {  // a typed character goes in after the key press, in place of the selection
                velkish::word_box_key_press(state, key);
                velkish::TextBox& box = state.txtSingle_Word;
                if (key >= 32 && key < 127) {
                    std::string& t = box.text;  // ASCII so far, positions are bytes here
                    if (box.sel_start > t.size()) std::abort();
                    t.replace(box.sel_start, std::min(box.sel_length, t.size() - box.sel_start),
                              1, static_cast<char>(key));
                    box.sel_start += 1;
                    box.sel_length = 0;
                }
                break;
            }
            case 1: velkish::word_box_key_press(state, 13); break;
            case 2: velkish::word_box_key_up(state, key); break;
            default: velkish::separator_box_key_press(state, 13); break;
        }
        const velkish::TextBox& box = state.txtSingle_Word;
        if (box.sel_start + box.sel_length > velkish::character_count(box.text)) std::abort();
        if (!valid_utf8(state.txtList) || !valid_utf8(box.text)) std::abort();
        if (state.txtDelim != state.lastDelimeter) std::abort();
        if (velkish::character_count(box.text) != box.text.size()) return 0;  // stop once a separator char got in
    }
    return 0;
}
