#pragma once
// readme.txt: the program's own documentation, written anew into the current
// directory at start-up and whenever a picture of the window is clicked.

#include <string>
#include <string_view>

#include "window/publish.hpp"

namespace velkish {

inline constexpr std::string_view kAuthorHandle = "Kestrel";
inline constexpr std::string_view kHomePage = "http://www.example.org/velkish/";
inline constexpr std::string_view kReadmeName = "readme.txt";

// What became of readme.txt.
using ReadmeResult = Published;

// Writes readme.txt into `directory` (its native name; every line ending in
// CR LF), so that a reader never sees half a file. Only a missing readme.txt
// or the program's own (a plain file that begins with the banner's first line
// and its CR LF) is replaced: a file of the user's, a link or a folder of that
// name is left as it is, also one that comes to stand there while the readme
// is written.
ReadmeResult write_readme(const std::string& directory = ".");
ReadmeResult write_readme(const std::string& directory, FileCalls& calls);

// Makes `$XDG_DATA_HOME/velkish` (or `~/.local/share/velkish`) the current
// directory, creating it when missing, so that a start from the desktop menu
// keeps readme.txt in the program's own folder. Returns the empty text, or
// why the folder could not be used, the current directory then as it was.
std::string enter_data_folder();

}  // namespace velkish
