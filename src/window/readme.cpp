/*
 * Puts the readme together from a fixed list of lines, joins them with CR LF and hands the whole
 * text to publish along with the first line, the mark by which a file already in place is known as
 * the program's own. Apart from that, enter_data_folder picks, creates and enters the folder for
 * the program's data. The two meet in the process's current directory: write_readme's default
 * directory is ".", so the folder has to be entered before a readme meant for it is written.
 */
#include "window/readme.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace velkish {

namespace {

// Sets both the length of the dashed rules and the right edge of the closing lines. No text given
// to right_aligned may be longer than this.
constexpr std::size_t kWidth = 94;

// Works on its own copy and changes ASCII letters alone, whatever the locale: "v3.5 by Kestrel"
// gives "V3.5 BY KESTREL". The home page is joined on after the call, so the address keeps its
// lower case.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Fills up from the left to kWidth: "Kestrel" has 7 characters and gets 87 spaces before it. The
// subtraction is unsigned, so a text of 95 characters would wrap round to a huge count instead of
// giving none.
std::string right_aligned(std::string_view text) {
    return std::string(kWidth - text.size(), ' ') + std::string(text);
}

// The 75 lines of the file, without their line ends.
std::vector<std::string> readme_lines() {
    // The round brackets matter: with braces this would be a list of two characters, 94 and '-',
    // and not 94 dashes.
    const std::string rule(kWidth, '-');
    const std::string handle(kAuthorHandle);
    const std::string home(kHomePage);
    // The first entry doubles as the mark of the program's own readme. If it is changed, a readme
    // written with the former banner no longer counts as the program's and is left in place.
    return {
        "#   # ##### #     #   # #####  #### #   #     # ##### #   #  #### #     #####  #### #   #",
        "#   # #     #     #  #    #   #     #   #    #  #     ##  # #     #       #   #     #   #",
        "#   # ####  #     ###     #    ###  #####   #   ####  # # # #  ## #       #    ###  #####",
        " # #  #     #     #  #    #       # #   #  #    #     #  ## #   # #       #       # #   #",
        "  #   ##### ##### #   # ##### ####  #   # #     ##### #   #  ###  ##### ##### ####  #   #",
        rule,
        upper("Velkish/English Translator v3.5 by " + handle) + " - " + home,
        rule,
        "NOTE: Clicking the picture within the program at any time will generate this readme file and ",
        "display it.",
        "NOTE: Clicking the address at the bottom will open your browser and load the page.",
        "",
        "This program may be freely distributed, but keep in mind any updates will appear on my page",
        "first.",
        "",
        "Although not likely, you might be needing some dlls that are required for this program to run.",
        "Go to the page for them if necessary.",
        "",
        "This is version 3.5 of the translator.  It is a complete overhaul of version 2, which came out",
        "more than a year ago and which, looking back, I do not think much of.  A lot of words were",
        "missing, the phrases were few and the whole thing was slow and clumsy.",
        "I hope that this version is comprehensive enough to be useful, and that you find it worth",
        "your while.",
        "",
        "At the top is a box where you can type in a Velkish word or phrase.  By typing in lowercase, it",
        "will auto-complete your word (much like the word completion of a popular code editor).",
        "",
        "You may type entire blocks texts into the larger text box, up to around 30k or so, limited to",
        "prevent overflows and such crashes.",
        "",
        "Clicking the Translate button will translate both boxes, but only if there have been changes ",
        "made to the text.  For single words and phrases, the definition and origin is provided.  ",
        "",
        "If Velkish to English is selected, the text will be translated as stated.",
        "",
        "If English to Velkish is selected, the text will likewise be translated as stated.",
        "This is where it can get pretty amusing.",
        "If the additional box, 'Alex Emulation', is checked, you'll notice some interesting phrases",
        "thrown in depending on what you type.  Experiment a bit with it.",
        "",
        "If you encase words in '|' it will not be translated.",
        "Example:",
        "he had some sharp nozhes    ---------> he had some female knives",
        "he had some |sharp| nozhes  ---------> he had some sharp knives",
        "",
        "Obviously, the second one is correctly translated, and an instance like this cannot be under-",
        "stood by my program naturally, so use '|'.",
        "",
        "If you double-click any velkish word in the program, it will be automatically translated above.",
        "",
        "I am rather fond of this program myself.  Sorting all of the words took me many, many hours,",
        "and by now I know the whole argot by heart.",
        "On my own computer, which is nearly five years old, it runs a little slow on huge blocks of",
        "text in 'Alex' mode; on a newer computer it should run well.",
        "For the kind of language that it is written in, I think its speed is quite reasonable.",
        "Thanks for bearing with it.",
        "",
        "IF YOU WOULD LIKE TO HELP",
        "The word list is long, so there are bound to be mistakes in it.  If you find one, please",
        "e-mail me about it through my page.",
        "",
        "I do not ask for any money for this program.",
        "Instead, here is what you can do:",
        "",
        "1. Tell everyone you know about this program.",
        "2. Visit my site now and then.",
        "3. Buy books and other things through the links on my site; an online shop pays me a small",
        "   commission on every sale.  At the very least, get yourself a copy of the novel that the",
        "   argot comes from, so that you have something to test the program with.",
        "4. Send me your comments and suggestions by e-mail.",
        "",
        "I hope you find this program helpful and entertaining.  Thank you for reading this far.",
        "Be horrorshow, my droogs.",
        right_aligned("Your humble friend and narrator,"),
        right_aligned(handle),
    };
}

}  // namespace

// The FileCalls object lives on this stack frame until the other overload returns; that overload
// takes it by reference, so a caller can pass its own instead.
ReadmeResult write_readme(const std::string& directory) {
    FileCalls system;
    return write_readme(directory, system);
}

ReadmeResult write_readme(const std::string& directory, FileCalls& calls) {
    const std::vector<std::string> lines = readme_lines();
    std::string text;
    // The last line gets its CR LF too, so the text ends with a line end.
    for (const std::string& line : lines) text += line + "\r\n";
    // The mark includes the CR LF, so a file whose first line merely starts like the banner and
    // then goes on does not match it.
    return publish(directory, kReadmeName, text, lines.front() + "\r\n", calls);
}

std::string enter_data_folder() {
    namespace fs = std::filesystem;
    fs::path data;
    // getenv gives null for an unset variable, hence the test before xdg[0]; an empty value fails
    // on its terminating zero. With XDG_DATA_HOME set to "data" and HOME to "/home/user", the
    // result is /home/user/.local/share/velkish.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        data = xdg;  // a relative value is to be ignored
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        data = fs::path(home) / ".local" / "share";
    else
        return "there is no data folder, as neither XDG_DATA_HOME nor HOME names one";
    const fs::path folder = data / "velkish";
    std::error_code error;
    // Makes missing parents as well, and a folder that already exists is no error. The error_code
    // form reports a refusal by the system in `error` instead of throwing.
    fs::create_directories(folder, error);
    // Entering comes last and after a successful creation alone, so a failure of either step
    // leaves the current directory unchanged and its reason in `error`.
    if (!error) fs::current_path(folder, error);
    if (error) return "the data folder " + folder.string() + " could not be used: " + error.message();
    return {};
}

}  // namespace velkish
