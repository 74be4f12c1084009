/*
 * Builds the readme text in memory and puts it on disk without replacing a file that does not
 * begin like the program's own. write_readme takes the lines, has the target classified by its
 * first line, and goes on to write when the name is free or the file is recognised. The text then
 * reaches its final name by way of a temporary file and a rename. Failures travel upwards as errno
 * texts, with an empty text meaning success. enter_data_folder sets the current directory, which
 * is where the default directory "." leads, so it has to run before a write that relies on that
 * default.
 */
#include "window/readme.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace velkish {

namespace {

// Width in characters of the dashed rules, and the column at which the signature lines end.
constexpr std::size_t kWidth = 94;

// Changes a to z and leaves other bytes as they are, whatever the locale. In the title line the
// home page is joined on after this call, so the address keeps its case.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The text may have at most kWidth bytes: the subtraction is unsigned, so a longer one would ask
// for a huge run of spaces. "Kestrel" has 7 letters and gets 94 - 7 = 87 spaces before it.
std::string right_aligned(std::string_view text) {
    return std::string(kWidth - text.size(), ' ') + std::string(text);
}

// The 75 lines of the file, without their line ends.
std::vector<std::string> readme_lines() {
    const std::string rule(kWidth, '-');
    const std::string handle(kAuthorHandle);
    const std::string home(kHomePage);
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

// write_readme goes ahead on missing and ours, reports left_alone on foreign and failed on
// unknown.
enum class Existing { missing, ours, foreign, unknown };

// What stands at `path`: nothing, the program's own readme (a plain file that
// begins with the banner's first line and its CR LF), something else, or
// `unknown` with `error` set when even that cannot be told.
Existing existing_readme(const std::string& path, const std::string& banner, std::string& error) {
    struct stat info {};
    // lstat looks at the name itself, so a symbolic link, even a dangling one, is seen as a link
    // and not as the file it points to.
    if (::lstat(path.c_str(), &info) != 0) {
        // ENOENT also comes back when the directory itself does not exist. That case passes as
        // missing here and fails later, when the temporary file cannot be created.
        if (errno == ENOENT) return Existing::missing;
        error = std::strerror(errno);
        return Existing::unknown;
    }
    // Links, folders, pipes and devices are sorted out before anything is opened.
    if (!S_ISREG(info.st_mode)) return Existing::foreign;
    // The name may change hands between lstat and open. O_NOFOLLOW then refuses a link, and
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Existing::foreign;  // unreadable: it cannot be told to be ours
    // Including the line end means that a longer first line which merely starts with the banner
    // does not match. Text after the first line is not compared, so a readme with edits further
    // down still counts as ours.
    const std::string wanted = banner + "\r\n";
    std::string start(wanted.size(), '\0');
    std::size_t got = 0;
    // A read may deliver less than was asked for, so the loop goes on until the buffer is full. An
    // interrupted call is repeated; end of file or another error stops the loop with `got` short.
    while (got < start.size()) {
        const ssize_t n = ::read(fd, start.data() + got, start.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // A file shorter than the wanted line, an empty one included, is foreign.
    return got == wanted.size() && start == wanted ? Existing::ours : Existing::foreign;
}

// Writes `text` into a new temporary file beside `target`, then gives it the
// target's name. Returns the empty text, or what went wrong.
std::string write_through_temporary(const std::string& directory, const std::string& target,
                                    const std::string& text) {
    // The temporary file is in the target's directory because rename cannot move a file across
    // file systems. mkstemp overwrites the six X in place, so afterwards `temp` holds the real
    // name for the rename and the clean-up.
    std::string temp = directory + "/." + std::string(kReadmeName) + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return std::strerror(errno);

    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The message is fetched before close and unlink, which may change errno. A write that
            // returns 0 sets no errno, so EIO stands in for it.
            const std::string error = std::strerror(n < 0 ? errno : EIO);
            ::close(fd);
            ::unlink(temp.c_str());
            return error;
        }
        written += static_cast<std::size_t>(n);
    }
    // Readable by others like any file the user writes; mkstemp leaves 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // Some file systems report a failed write only at close, so the new file must pass this check
    // before it may take the target's name.
    if (::close(fd) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temp.c_str());
        return error;
    }
    // rename swaps the new file in as one step, so the target name leads to either the old content
    // or the complete new one. If it fails, the old file stays and the temporary one is removed.
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temp.c_str());
        return error;
    }
    return {};
}

}  // namespace

ReadmeResult write_readme(const std::string& directory) {
    const std::vector<std::string> lines = readme_lines();
    const std::string target = directory + "/" + std::string(kReadmeName);
    std::string error;
    // The first banner line doubles as the mark of recognition. If its wording changes, a readme
    // written with the former wording becomes foreign and is no longer replaced.
    switch (existing_readme(target, lines.front(), error)) {
        case Existing::foreign: return {ReadmeResult::left_alone, {}};
        case Existing::unknown: return {ReadmeResult::failed, error};
        case Existing::missing:
        case Existing::ours: break;
    }
    std::string text;
    // The last line gets its CR LF too.
    for (const std::string& line : lines) text += line + "\r\n";
    error = write_through_temporary(directory, target, text);
    if (!error.empty()) return {ReadmeResult::failed, error};
    return {ReadmeResult::written, {}};
}

bool enter_data_folder() {
    namespace fs = std::filesystem;
    // XDG_DATA_HOME comes first; when it is unset, empty or relative, HOME is tried under the same
    // rule. With XDG_DATA_HOME=/srv/data the folder is /srv/data/velkish; with XDG_DATA_HOME=data
    // and HOME=/home/u it is /home/u/.local/share/velkish.
    fs::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        data = xdg;  // a relative value is to be ignored
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        data = fs::path(home) / ".local" / "share";
    else
        return false;
    const fs::path folder = data / "velkish";
    std::error_code error;
    // A folder that already exists is no error. The overloads with an error_code report file
    // system failures through it instead of throwing.
    fs::create_directories(folder, error);
    if (error) return false;
    // Changing directory comes last, so a failure in an earlier step leaves the process where it
    // was.
    fs::current_path(folder, error);
    return !error;
}

}  // namespace velkish
