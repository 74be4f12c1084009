#pragma once
// readme.txt: the program's own documentation, written anew into the current
// directory at start-up and whenever a picture of the window is clicked.

#include <string>
#include <string_view>

namespace velkish {

inline constexpr std::string_view kAuthorHandle = "Kestrel";
inline constexpr std::string_view kHomePage = "http://www.example.org/velkish/";
inline constexpr std::string_view kReadmeName = "readme.txt";

// What became of readme.txt.
struct ReadmeResult {
    enum Outcome { written, left_alone, failed } outcome;
    std::string error;  // what went wrong, when it failed
};

// Writes readme.txt into `directory` (its native name; every line ending in
// CR LF) through a temporary file in the same directory that then takes the
// name, so a reader never sees half a file. Only a missing readme.txt or the
// program's own (a plain file that begins with the banner's first line) is
// replaced: a file of the user's, a link or a folder of that name is left as
// it is, also one that comes to stand there while the readme is written.
ReadmeResult write_readme(const std::string& directory = ".");

// Makes `$XDG_DATA_HOME/velkish` (or `~/.local/share/velkish`) the current
// directory, creating it when missing, so that a start from the desktop menu
// keeps readme.txt in the program's own folder. False, and the current
// directory as it was, when that fails.
bool enter_data_folder();

}  // namespace velkish
