#pragma once
// readme.txt: the program's own documentation, written anew into the current
// directory at start-up and whenever a picture of the window is clicked.

#include <string>
#include <string_view>
#include <vector>

namespace velkish {

inline constexpr std::string_view kAuthorHandle = "Kestrel";
inline constexpr std::string_view kHomePage = "http://www.example.org/velkish/";
inline constexpr std::string_view kReadmeName = "readme.txt";

// The 75 lines of the file, without their line ends.
std::vector<std::string> readme_lines();

// Writes readme.txt into `directory` (every line ending in CR LF) through a
// temporary file in the same directory that then takes the name, so a reader
// never sees half a file and a link named readme.txt is replaced, not followed.
// Returns the empty text on success, else what went wrong.
std::string write_readme(const std::string& directory = ".");

}  // namespace velkish
