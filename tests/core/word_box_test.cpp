/*
 * Runs the word box's logic without a window. Small helpers feed a WordBoxState the key press, the
 * change of text and the key release in the order a real key gives them, and the tests then
 * compare its text, selection, list and separator. The press loads lists, adds words and gives
 * messages; the release completes the text from the list loaded by then. Other tests call
 * complete_word on a bare TextBox, work the separator box, or check the built-in lists themselves.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/word_box.hpp"
#include "lookup/word_lists.hpp"
#include "word_list_items.hpp"

using namespace velkish;
using velkish::testing_support::items_of;

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
const std::string kYuml = "\xC3\xBF";   // the character of code 255
const std::string kThorn = "\xC3\xBE";  // code 254

// The key code a key release reports for a typed character.
int key_code(char c) {
    // Both cases of a letter give one code, 65 for 'a' and 'A' alike, so case can be told only
    // from the box's text.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
    if (c == '-') return 189;
    if (c == ',') return 188;
    return 222;
}

// What a text box does with a typed character (ASCII): it replaces the selection.
void insert(TextBox& box, char c) {
    // With no selection this is a plain insert. With "bog" in the box and its "g" selected, typing
    // "s" gives "bos" with the caret at 3.
    box.text.replace(box.sel_start, box.sel_length, 1, c);
    box.sel_start += 1;
    box.sel_length = 0;
}

// Types `keys` into the word box the way the window feeds its events: key
// press, the box inserts the character, key release. Returns the last message.
std::optional<std::string_view> type(WordBoxState& state, std::string_view keys) {
    std::optional<std::string_view> message;
    for (const char c : keys) {
        // A key without a message does not clear an earlier one. The cast keeps bytes above 127
        // from becoming negative codes where char is signed.
        if (auto m = word_box_key_press(state, static_cast<unsigned char>(c))) message = m;
        // The character goes in between press and release: the press must still see the text
        // before it, and the release must complete the text with it.
        insert(state.txtSingle_Word, c);
        word_box_key_up(state, key_code(c));
    }
    return message;
}

// Enter puts no character into the box, so nothing is inserted between the press and the release.
std::optional<std::string_view> press_enter(WordBoxState& state) {
    auto message = word_box_key_press(state, kEnter);
    word_box_key_up(state, kEnter);
    return message;
}

// With a selection only that goes: "baboochka" with "boochka" selected becomes "ba". Otherwise the
// byte before the caret goes, which is a whole character in ASCII text only.
void backspace(WordBoxState& state) {
    word_box_key_press(state, kBackspace);
    TextBox& box = state.txtSingle_Word;
    if (box.sel_length > 0) {
        box.text.erase(box.sel_start, box.sel_length);
    } else if (box.sel_start > 0) {
        // The caret steps back first, so the index erased is that of the character before it: in
        // "ba" with the caret at 2, index 1 goes and "b" is left.
        box.text.erase(--box.sel_start, 1);
    }
    box.sel_length = 0;
    word_box_key_up(state, kBackspace);
}

// Only the box is emptied. The loaded list and the separator stay, and the prompt does not come
// back.
void clear_box(WordBoxState& state) { state.txtSingle_Word = TextBox{}; }

// substr counts bytes while the box counts characters, so this holds only for text that is ASCII
// up to the selection's end. A start past the end throws.
std::string selected(const TextBox& box) { return box.text.substr(box.sel_start, box.sel_length); }

// The keys typed into a fresh box, then the whole text expected and the part of it left selected,
// which is empty where nothing was completed.
struct TypingCase {
    std::string_view keys;
    std::string_view text;
    std::string_view selection;
};

TEST(WordBox, CompletesFromTheListOfTheFirstLetter) {
    // The first item in list order that begins with the typed text wins. "so" stays as it is
    // because the s list is still loaded; the next press finds "so" in the box and loads that
    // list, so "sob" becomes "sobirat".
    const TypingCase cases[] = {
        {"b", "b", ""},
        {"ba", "baboochka", "boochka"},
        {"bo", "bog", "g"},
        {"bos", "bos", ""},
        {"bog a", "bog and all his angels", "nd all his angels"},
        {"bog and all his holy angels", "bog and all his holy angels and saints", " and saints"},
        {"lu", "lubbilub", "bbilub"},
        {"lus", "luscious glory", "cious glory"},
        {"nuke a", "nuke a tron", " tron"},
        {"hen", "hen-korm", "-korm"},
        {"hen k", "hen korm", "orm"},
        {"pop", "pop-disc", "-disc"},
        {"pop d", "pop disc", "isc"},
        {"na", "nachinat", "chinat"},
        {"nad", "nadmenny", "menny"},
        {"ve", "veck", "ck"},
        {"vel", "vellocet", "locet"},
        {"velk", "velkish", "ish"},
        {"plo", "plosh", "sh"},
        {"plov", "plovnik", "nik"},
        {"wi", "with Bog and all his angels", "th Bog and all his angels"},
        {"with", "with Bog and all his angels", " Bog and all his angels"},
        {"with b", "with bog and all his holy angels and saints",
         "og and all his holy angels and saints"},
        {"snuff i", "snuff it", "t"},
        {"in o", "in out in out", "ut in out"},
        {"so", "so", ""},
        {"sob", "sobirat", "irat"},
        {"spa", "spa", ""},
        {"sta", "sta", ""},
        {"qa", "qa", ""},
        {"xy", "xy", ""},
    };
    for (const auto& c : cases) {
        // A new state for each case, so that no list is left over from the one before.
        WordBoxState state;
        type(state, c.keys);
        EXPECT_EQ(state.txtSingle_Word.text, c.text) << c.keys;
        EXPECT_EQ(selected(state.txtSingle_Word), c.selection) << c.keys;
        // The selection reaches the end of the text, so the next key replaces the whole offered
        // tail: for "ba" it starts at 2 and is 7 long, in a text of 9. Without a completion the
        // caret is at the end.
        EXPECT_EQ(state.txtSingle_Word.sel_start + state.txtSingle_Word.sel_length,
                  state.txtSingle_Word.text.size())
            << c.keys;
    }
}

TEST(WordBox, FirstKeyReplacesThePromptAndLoadsNothing) {
    WordBoxState state;
    ASSERT_EQ(state.txtSingle_Word.text, "Type in lower-case to auto-complete Velkish.");
    EXPECT_EQ(type(state, "b"), std::nullopt);
    EXPECT_EQ(state.txtSingle_Word.text, "b");
    EXPECT_EQ(state.txtList, "");

    // The list loads at the next key, and stays when the box is emptied.
    type(state, "a");
    // Every item is followed by a comma, the last one too, so the text of a built-in list ends in
    // one.
    EXPECT_TRUE(state.txtList.starts_with("baboochka,baboochkas,")) << state.txtList;
    EXPECT_TRUE(state.txtList.ends_with(",bugatties,bugatty,")) << state.txtList;
    clear_box(state);
    // The list is still loaded, so "b" alone already offers "baboochka"; the "u" replaces the
    // offered tail, and "bu" is completed anew.
    type(state, "bu");
    EXPECT_EQ(state.txtSingle_Word.text, "bugatties");

    // A lowercased prompt is no longer the prompt.
    WordBoxState looked_up;
    const std::string lowered = "type in lower-case to auto-complete velkish.";
    // The caret stands at the end, so the "x" is appended if the press does not empty the box.
    looked_up.txtSingle_Word = {lowered, lowered.size(), 0};
    type(looked_up, "x");
    EXPECT_EQ(looked_up.txtSingle_Word.text, "type in lower-case to auto-complete velkish.x");
}

TEST(WordBox, CompletionIsCaseSensitiveAndListsGoAway) {
    WordBoxState state;
    type(state, "ba");
    clear_box(state);
    // The b list is still loaded and holds "bog", but "Bo" differs from it in case.
    type(state, "Bo");
    EXPECT_EQ(state.txtSingle_Word.text, "Bo");

    // "q" loads the empty list: the b list is gone.
    clear_box(state);
    type(state, "qu");
    EXPECT_EQ(state.txtList, "");
    clear_box(state);
    // With the b list still there, the release of this one key would offer "baboochka".
    type(state, "b");
    EXPECT_EQ(state.txtSingle_Word.text, "b");
}

TEST(WordBox, BackspaceAndNonCompletingKeysLeaveTheText) {
    WordBoxState state;
    type(state, "ba");
    // This erases only the offered tail. If the release of Backspace completed as well, the tail
    // would come straight back.
    backspace(state);
    EXPECT_EQ(state.txtSingle_Word.text, "ba");
    EXPECT_EQ(state.txtSingle_Word.sel_length, 0u);

    const std::string b_list(*word_list_for("b"));
    for (const int key : {8, 13, 16, 27, 32, 37, 40, 46, 48}) {
        TextBox box{"ba", 2, 0};
        EXPECT_FALSE(complete_word(box, b_list, ",", key)) << key;
        EXPECT_EQ(box.text, "ba") << key;
    }
    // The edge among the digits lies between 48 and 49: the release of "0" completes nothing, that
    // of "1" does.
    for (const int key : {49, 57, 65, 90, 112, 188}) {
        TextBox box{"ba", 2, 0};
        EXPECT_TRUE(complete_word(box, b_list, ",", key)) << key;
        EXPECT_EQ(box.text, "baboochka") << key;
    }
}

TEST(CompleteWord, WorksInCharactersAndDropsTheSelectionFirst) {
    // The box before the call, the list and its separator, then the box expected after it. Starts
    // and lengths count characters, not bytes: the "\xC3\xA9" added to "caf" is two bytes but a
    // selection of 1.
    struct Case {
        std::string_view text;
        std::size_t sel_start, sel_length;
        std::string_view list;
        std::string_view separator;
        std::string_view completed;
        std::size_t new_start, new_length;
    };
    // In the row that ends as "bgg", the selected "o" is dropped first, leaving "bg". That is two
    // characters, so the item "bog" gives what follows its second one, "g", which is then selected
    // at 2 with length 1.
    const Case cases[] = {
        {"caf", 3, 0, "caf\xC3\xA9,caf\xC3\xA9ine,", ",", "caf\xC3\xA9", 3, 1},
        {"\xC3\xA9", 1, 0, "\xC3\xA9t\xC3\xA9,", ",", "\xC3\xA9t\xC3\xA9", 1, 2},
        {"zv", 2, 0, "zvook\xC3\xBFzvooks\xC3\xBF", "\xC3\xBF", "zvook", 2, 3},
        {"bog", 2, 1, "bog,", ",", "bog", 2, 1},    // a release with the tail selected
        {"bog", 1, 1, "bog,", ",", "bgg", 2, 1},    // what is left gets the item's tail
        {"bog", 0, 0, "bog,", ",", "bog", 3, 0},    // an equal item adds nothing
        {"bog", 9, 9, "bogs,", ",", "bogs", 3, 1},  // a selection past the end is the end
        {"", 0, 0, "dama,a,", ",", "", 0, 0},       // an empty box matches nothing
        {"a", 1, 0, "", ",", "a", 1, 0},            // nor does an empty list
        {"a", 1, 0, ",,ab", ",", "ab", 1, 1},       // empty items are skipped
        {"ab", 2, 0, "ab,c", ";", "ab,c", 2, 2},    // another separator: one item
    };
    for (const auto& c : cases) {
        TextBox box{std::string(c.text), c.sel_start, c.sel_length};
        // 'A' is 65, a key that completes, so the rows differ only in text, selection, list and
        // separator.
        complete_word(box, c.list, c.separator, 'A');
        EXPECT_EQ(box.text, c.completed) << c.text << " in " << c.list;
        EXPECT_EQ(box.sel_start, c.new_start) << c.text << " in " << c.list;
        EXPECT_EQ(box.sel_length, c.new_length) << c.text << " in " << c.list;
    }
}

TEST(WordBox, EnterAddsTheWordToTheList) {
    WordBoxState state;
    type(state, "fo");
    EXPECT_EQ(state.txtSingle_Word.text, "forella");
    // The "o" replaces the selected "rella", and no item of the list begins with "foo", so the
    // word stays as typed.
    type(state, "o");
    ASSERT_EQ(state.txtSingle_Word.text, "foo");
    EXPECT_EQ(press_enter(state), std::nullopt);
    // Enter appends a separator and the word. The built-in list already ends in a comma, hence the
    // two in a row; no separator follows the new word.
    EXPECT_TRUE(state.txtList.ends_with(",forella,,foo"));
    EXPECT_EQ(state.txtSingle_Word.text, "foo");

    clear_box(state);
    type(state, "fo");
    EXPECT_EQ(state.txtSingle_Word.text, "forella");
    type(state, "o");
    EXPECT_EQ(state.txtSingle_Word.text, "foo");
    EXPECT_EQ(state.txtSingle_Word.sel_length, 0u);

    // No test for duplicates.
    press_enter(state);
    // One comma this time, as the list ended in "foo" and not in a separator. A freshly loaded f
    // list would hold a single "foo" here, so this also shows that typing the word again kept the
    // list.
    EXPECT_TRUE(state.txtList.ends_with(",forella,,foo,foo"));
}

TEST(WordBox, EnterOnAListKeyLoadsThatListAndAddsTheKey) {
    WordBoxState state;
    state.txtSingle_Word = {"b", 1, 0};
    // The press first finds "b" to be the key of a list and loads it, then appends the word to
    // that list.
    press_enter(state);
    EXPECT_TRUE(state.txtList.starts_with("baboochka,baboochkas,")) << state.txtList;
    EXPECT_TRUE(state.txtList.ends_with(",bugatties,bugatty,,b")) << state.txtList;
}

TEST(WordBox, EnterOnAnEmptyListMakesTheWordTheList) {
    WordBoxState state;
    state.txtSingle_Word = {"foo", 3, 0};
    press_enter(state);
    // An empty list takes the word without a separator in front; the second word gets one. Neither
    // word is the key of a built-in list, so nothing is loaded in between.
    EXPECT_EQ(state.txtList, "foo");
    state.txtSingle_Word = {"bar", 3, 0};
    press_enter(state);
    EXPECT_EQ(state.txtList, "foo,bar");
}

TEST(WordBox, EnterOnNothingAddsNothing) {
    WordBoxState at_start;  // Enter on the prompt: it is emptied first
    EXPECT_EQ(press_enter(at_start), std::nullopt);
    EXPECT_EQ(at_start.txtSingle_Word.text, "");
    EXPECT_EQ(at_start.txtList, "");

    WordBoxState empty;
    empty.txtSingle_Word = {};
    empty.txtList = "a,b,";
    EXPECT_EQ(press_enter(empty), std::nullopt);
    // Not even a separator is appended for an empty word.
    EXPECT_EQ(empty.txtList, "a,b,");
}

TEST(WordBox, AWordHoldingTheSeparatorGetsANewOne) {
    WordBoxState state;
    state.txtSingle_Word = {"a", 1, 0};
    // Only the press is sent: it loads the list for "a", and no comma goes into the box.
    word_box_key_press(state, ',');  // loads the a list
    state.txtSingle_Word = {"a,b", 3, 0};
    EXPECT_EQ(press_enter(state), std::nullopt);
    // Each "," of the old list becomes the new separator, the last one too, and one more goes
    // before the word. The comma inside "a,b" stays, as the word is added after the change.
    EXPECT_EQ(state.txtList,
              "appy polly loggies" + kYuml + "appy polly loggy" + kYuml + kYuml + "a,b");
    EXPECT_EQ(state.txtDelim, kYuml);
    EXPECT_EQ(state.lastDelimeter, kYuml);
    EXPECT_EQ(state.txtSingle_Word.text, "a,b");

    // The list now splits at the new separator, so "a," completes to the added word.
    state.txtSingle_Word = {"a,", 2, 0};
    // A release alone is enough to complete. While "," was the separator, no item could hold "a,".
    word_box_key_up(state, 188);
    EXPECT_EQ(state.txtSingle_Word.text, "a,b");
    EXPECT_EQ(selected(state.txtSingle_Word), "b");

    // A word holding code 255 as well gets code 254; the list and word keep theirs.
    state.txtSingle_Word = {"x" + kYuml + "y", 3, 0};
    press_enter(state);
    EXPECT_EQ(state.lastDelimeter, kThorn);
    EXPECT_EQ(state.txtList, "appy polly loggies" + kThorn + "appy polly loggy" + kThorn + kThorn +
                                 "a,b" + kThorn + "x" + kYuml + "y");

    // A built-in list loaded later brings "," back with it.
    clear_box(state);
    // No item of the present list begins with "b", so the box still reads just "b" when "a" is
    // pressed, and that press loads the b list.
    type(state, "ba");
    EXPECT_EQ(state.lastDelimeter, ",");
    EXPECT_EQ(state.txtDelim, ",");
    EXPECT_EQ(state.txtSingle_Word.text, "baboochka");

    // A list that holds code 255 inside an item gets code 254 too.
    WordBoxState held;
    held.txtList = "x" + kYuml + "y,z";
    held.txtSingle_Word = {"a,b", 3, 0};
    EXPECT_EQ(press_enter(held), std::nullopt);
    // With code 255 as the separator, the item made of "x", that character and "y" would fall into
    // two.
    EXPECT_EQ(held.lastDelimeter, kThorn);
    EXPECT_EQ(held.txtList, "x" + kYuml + "y" + kThorn + "z" + kThorn + "a,b");
}

TEST(WordBox, NoFreeSeparatorLeavesEverythingAsItWas) {
    // Holds each character from code 1 to 255 once, in UTF-8. Code 0 is left out, and the error
    // below shows that it is not offered as a separator.
    std::string every_character;
    for (int code = 1; code < 128; ++code) every_character += static_cast<char>(code);
    for (int code = 128; code < 256; ++code) {
        // Codes from 128 up take two bytes. For 233 these are 0xC0 | 3 = 0xC3 and 0x80 | 0x29 =
        // 0xA9.
        every_character += static_cast<char>(0xC0 | (code >> 6));
        every_character += static_cast<char>(0x80 | (code & 0x3F));
    }
    WordBoxState state;
    state.txtSingle_Word = {every_character, 0, 0};
    state.txtList = "a,b,";
    EXPECT_EQ(press_enter(state),
              "Error: there are no unique delimeters left, cannot add to datalist.");
    EXPECT_EQ(state.txtList, "a,b,");
    EXPECT_EQ(state.txtDelim, ",");
    EXPECT_EQ(state.lastDelimeter, ",");

    // With code 1 free, that is the one.
    state.txtSingle_Word.text.erase(0, 1);
    EXPECT_EQ(press_enter(state), std::nullopt);
    EXPECT_EQ(state.lastDelimeter, "\x01");
    // The literal is split because a \x escape takes in every hex digit after it: "\x01b" would be
    // the one character 0x1B.
    EXPECT_EQ(state.txtList,
              "a\x01"
              "b\x01\x01" +
                  state.txtSingle_Word.text);
}

TEST(WordBox, ASeparatorBoxOutOfStepIsResetWithAMessage) {
    // The braces need one element type, so 'a' is made an int like the two constants.
    for (const int key : {int{'a'}, kBackspace, kEnter}) {
        WordBoxState state{
            .txtSingle_Word = {}, .txtList = {}, .txtDelim = ";", .lastDelimeter = ","};
        EXPECT_EQ(word_box_key_press(state, key),
                  "You can only enter delimeter characters that Do not exist in the list.")
            << key;
        EXPECT_EQ(state.txtDelim, ",") << key;
        // The first press has put the last separator back into the separator box, so the two agree
        // and the same key passes without a message.
        EXPECT_EQ(word_box_key_press(state, key), std::nullopt) << key;
    }
}

TEST(SeparatorBox, EnterAppliesAFreeSeparatorOrTakesTheOldOneBack) {
    WordBoxState state;
    state.txtList = "a,b,";
    state.txtDelim = ";";
    // Other keys apply nothing: the list keeps its commas until Enter.
    separator_box_key_press(state, 'x');
    EXPECT_EQ(state.txtList, "a,b,");
    separator_box_key_press(state, kEnter);
    EXPECT_EQ(state.txtList, "a;b;");
    EXPECT_EQ(state.lastDelimeter, ";");

    // "b" occurs in the list, so as a separator it would cut an item. The list stays and the box
    // gets ";" back.
    state.txtDelim = "b";
    separator_box_key_press(state, kEnter);
    EXPECT_EQ(state.txtDelim, ";");
    EXPECT_EQ(state.txtList, "a;b;");

    state.txtDelim = kYuml;
    separator_box_key_press(state, kEnter);
    EXPECT_EQ(state.txtList, "a" + kYuml + "b" + kYuml);
    EXPECT_EQ(state.lastDelimeter, kYuml);
}

TEST(CompleteWord, HasNoSixteenBitLimit) {
    std::string list;
    // 40,000 items stand before the one sought, more than the 32,767 a signed 16-bit counter can
    // reach, and their text is far longer than 65,535 characters.
    for (int i = 1; i <= 40000; ++i) {
        list += 'w';
        list += std::to_string(i);
        list += ',';
    }
    list += "zebra,";
    TextBox box{"ze", 2, 0};
    EXPECT_TRUE(complete_word(box, list, ",", 'E'));
    EXPECT_EQ(box.text, "zebra");
    EXPECT_EQ(selected(box), "bra");
}

TEST(WordLists, HoldTheirItemsInOrder) {
    struct Count {
        std::string_view key;
        std::size_t items;
    };
    // The item counts are the lists' one guard against an item left out or doubled.
    const Count counts[] = {
        {"a", 2},  {"b", 44}, {"c", 62}, {"d", 30}, {"e", 9},   {"f", 17},  {"g", 54},
        {"h", 20}, {"i", 12}, {"j", 4},  {"k", 22}, {"l", 21},  {"m", 29},  {"n", 25},
        {"o", 31}, {"p", 78}, {"q", 0},  {"r", 41}, {"s", 114}, {"so", 35}, {"t", 16},
        {"u", 5},  {"v", 29}, {"w", 13}, {"x", 0},  {"y", 14},  {"z", 13},
    };
    // An ASSERT, since the loop below indexes both arrays by the same number.
    ASSERT_EQ(built_in_word_lists.size(), std::size(counts));
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        const std::string_view key = counts[i].key;
        EXPECT_EQ(built_in_word_lists[i].key, key);
        // The key finds its list: every item begins with the key's letter.
        const std::optional<std::string_view> list = word_list_for(key);
        // Ends the test if the key finds no list, because the optional is dereferenced below.
        ASSERT_TRUE(list) << key;
        EXPECT_TRUE(list->empty() || list->ends_with(',')) << key;
        const std::vector<std::string_view> items = items_of(*list);
        EXPECT_EQ(items.size(), counts[i].items) << key;
        for (const std::string_view item : items)
            EXPECT_TRUE(item.starts_with(key.front())) << key << ": \"" << item << "\"";
    }

    EXPECT_TRUE(word_list_for("s")->ends_with(",snuffs it,"));
    EXPECT_TRUE(word_list_for("so")->starts_with("sobirat,"));
    EXPECT_TRUE(word_list_for("p")->ends_with(",plovnik,"));
    EXPECT_NE(word_list_for("w")->find(",with Bog and all his angels,"), std::string_view::npos);
    // A key must match exactly: case and spaces count, and neither a longer text such as "sob" nor
    // a shorter one falls back to a list.
    for (const std::string_view other : {"", "A", "S", "sob", "b ", " b", "aa", "sp"})
        EXPECT_EQ(word_list_for(other), std::nullopt) << other;
}

}  // namespace
