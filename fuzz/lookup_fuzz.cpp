// The double-click lookup of any selected text: clean-up, lowercasing and
// the glossary search.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "lookup/glossary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view selected(reinterpret_cast<const char*>(data), size);
    const std::string word = velkish::lowercase(velkish::clean_selection(selected));
    // No blank, line break or listed mark may survive the clean-up; abort() is what makes the
    // fuzzer report a broken rule.
    if (word.find_first_of(" \t\r\n.,|-") != std::string::npos) std::abort();
    const velkish::GlossaryAnswer answer = velkish::look_up(word);
    // Some meaning must come back for every word, even the empty one.
    if (answer.meaning.empty()) std::abort();
    // An answer of "?" must not carry an origin.
    if (answer.meaning == "?" && !answer.origin.empty()) std::abort();
    return 0;
}
