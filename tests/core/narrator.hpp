#pragma once
// What the tests of Alex emulation share: a speaker who answers the narrator
// question, the question's prompts, and a text written many times over.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "alex/alex.hpp"

namespace velkish {

// Answers every narrator question with one name and records the questions.
class Speaker {
public:
    explicit Speaker(std::string name) : name_(std::move(name)) {}
    AskName ask() {
        return [this](std::string_view title, std::string_view prompt) {
            titles.emplace_back(title);
            prompts.emplace_back(prompt);
            return name_;
        };
    }
    std::vector<std::string> titles, prompts;

private:
    std::string name_;
};

inline const char* const prompt_i =
    "At the beginning, 'I' is used.  Who is 'I' referring to in this passage?  Please input the "
    "name of the person speaking:";
inline const char* const prompt_me =
    "At the beginning, 'Me' is used.  Who is 'Me' referring to in this passage?  Please input the "
    "name of the person speaking:";
inline const char* const prompt_my =
    "At the beginning, 'My' is used.  Who is 'My' referring to in this passage?  Please input the "
    "name of the person speaking:";

// `piece`, `times` times over.
inline std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace velkish
