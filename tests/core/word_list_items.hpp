#pragma once
// The items of a word list's text, in order: the texts between the commas,
// each item followed by one.

#include <string_view>
#include <vector>

namespace velkish::testing_support {

inline std::vector<std::string_view> items_of(std::string_view list) {
    std::vector<std::string_view> items;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        items.push_back(list.substr(0, comma));
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return items;
}

}  // namespace velkish::testing_support
