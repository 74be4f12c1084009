// The article and punctuation passes against the rules they are written from:
// every letter, every mark.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "phrases/punct.hpp"
#include "text/pass.hpp"
#include "translation/translate.hpp"

using namespace velkish;

namespace {

TEST(Articles, EveryLetterTakesTheArticleOfTheVowelRule) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const bool vowel = std::string_view("aeiou").find(letter) != std::string_view::npos;
        const char capital = static_cast<char>(letter - 'a' + 'A');
        struct Form {
            const char* a;
            const char* an;
            char next;
        } forms[] = {
            {"a", "an", letter},   // Pass_a_an_low: " a x" / " an x"
            {"A", "An", letter},   // Pass_a_an_mid: "A x" / "An x"
            {"A", "An", capital},  // Pass_a_an_cap: "A X" / "An X"
        };
        for (const Form& form : forms) {
            const std::string right = vowel ? form.an : form.a;
            const std::string wrong = vowel ? form.a : form.an;
            const std::string tail = std::string(" ") + form.next + "og.";
            const std::string expected = "x " + right + tail;
            for (const std::string& article : {right, wrong}) {
                std::string text = "x " + article + tail;
                article_passes(text);
                EXPECT_EQ(text, expected) << "from \"x " << article << tail << "\"";
            }
        }
    }
}

struct MarkCase {
    const char* mark;
    const char* spaced;  // "x", the mark, "y" as pass_punct leaves it
};

TEST(Punctuation, EveryMarkIsSpacedAndGivenBack) {
    const MarkCase cases[] = {
        {"\n", "x\n y"}, {"\r", "x \ry"}, {"\t", "x \t y"}, {".", "x  .  y"}, {"?", "x ? y"},
        {"(", "x ( y"},  {")", "x ) y"},  {"\"", "x \" y"}, {"'", "x ' y"},   {"!", "x ! y"},
        {"@", "x @ y"},  {"#", "x # y"},  {"%", "x % y"},   {"^", "x ^ y"},   {"&", "x & y"},
        {"*", "x * y"},  {"+", "x + y"},  {"=", "x = y"},   {"/", "x / y"},   {"\\", "x \\ y"},
        {"[", "x [ y"},  {"]", "x ] y"},  {"{", "x { y"},   {"}", "x } y"},   {":", "x : y"},
        {";", "x ; y"},  {"`", "x ` y"},  {"~", "x ~ y"},   {",", "x , y"},   {"-", "x - y"},
    };
    // Each mark glued to words, then all of them in one text: each doubled, after
    // a space and next to the marks before and after it.
    std::string all_marks;
    for (const MarkCase& c : cases) {
        const std::string glued = std::string("x") + c.mark + "y";
        std::string buffer = glued;
        apply_pass(buffer, pass_punct);
        EXPECT_EQ(buffer, c.spaced);
        apply_pass(buffer, pass_ditch_literal);
        EXPECT_EQ(buffer, glued) << "spaced as \"" << c.spaced << "\"";
        all_marks += std::string(c.mark) + c.mark + " a" + c.mark + "b";
    }
    std::string buffer = all_marks;
    apply_pass(buffer, pass_punct);
    apply_pass(buffer, pass_ditch_literal);
    EXPECT_EQ(buffer, all_marks);
}

}  // namespace
