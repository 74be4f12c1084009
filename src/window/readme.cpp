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

constexpr std::size_t kWidth = 94;

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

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

enum class Existing { missing, ours, foreign, unknown };

// What stands at `path`: nothing, the program's own readme (a plain file that
// begins with the banner's first line and its CR LF), something else, or
// `unknown` with `error` set when even that cannot be told.
Existing existing_readme(const std::string& path, const std::string& banner, std::string& error) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return Existing::missing;
        error = std::strerror(errno);
        return Existing::unknown;
    }
    if (!S_ISREG(info.st_mode)) return Existing::foreign;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Existing::foreign;  // unreadable: it cannot be told to be ours
    const std::string wanted = banner + "\r\n";
    std::string start(wanted.size(), '\0');
    std::size_t got = 0;
    while (got < start.size()) {
        const ssize_t n = ::read(fd, start.data() + got, start.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return got == wanted.size() && start == wanted ? Existing::ours : Existing::foreign;
}

// Writes `text` into a new temporary file in `directory` and sets `temp` to
// its name. Returns the empty text, or what went wrong.
std::string write_temporary(const std::string& directory, const std::string& text,
                            std::string& temp) {
    temp = directory + "/." + std::string(kReadmeName) + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return std::strerror(errno);

    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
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
    if (::close(fd) != 0) {
        const std::string error = std::strerror(errno);
        ::unlink(temp.c_str());
        return error;
    }
    return {};
}

// Whether a file system refused a rename only for its flag.
bool flag_unsupported() { return errno == EINVAL || errno == ENOSYS; }

// Gives `from` the name `to` while no file has that name; fails with EEXIST
// where one has.
int rename_if_free(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (!flag_unsupported()) return -1;
    if (::link(from.c_str(), to.c_str()) != 0) return -1;  // a second name, taken only while free
    ::unlink(from.c_str());
    return 0;
}

bool is_ours(const std::string& path, const std::string& banner) {
    std::string error;
    return existing_readme(path, banner, error) == Existing::ours;
}

// `temp` holds a file of the user's that a swap took from `target`, where
// the program's new readme now stands: gives the user's file its name back.
void give_back(const std::string& temp, const std::string& target, const std::string& banner) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        // `temp` names the new readme again, unless yet another file came meanwhile.
        if (is_ours(temp, banner)) ::unlink(temp.c_str());
    } else if (errno == ENOENT) {
        rename_if_free(temp, target);  // the new readme was taken away meanwhile
    }
}

// Gives the new file `temp` the name `target`, never in place of a file that
// is not the program's own, whatever comes and goes at that name meanwhile:
// it takes the name only while no file has it, and over the program's own
// readme the two swap names in one step, then swap back when what came out
// is not the program's own (a file moved in between the look and the swap).
// A file of the user's is never removed: in the rare case that it cannot
// get its name back, a second file having taken it meanwhile, it is left
// under the temporary name.
ReadmeResult publish(const std::string& temp, const std::string& target,
                     const std::string& banner) {
    const auto discard = [&](ReadmeResult result) {
        ::unlink(temp.c_str());
        return result;
    };
    const auto failure = [](int error) {
        return ReadmeResult{ReadmeResult::failed, std::strerror(error)};
    };
    // A new round follows a file that went from the name since the last look.
    for (int round = 0; round < 8; ++round) {
        if (rename_if_free(temp, target) == 0) return {ReadmeResult::written, {}};
        if (errno != EEXIST) return discard(failure(errno));
        std::string error;
        switch (existing_readme(target, banner, error)) {
            case Existing::missing: continue;
            case Existing::foreign: return discard({ReadmeResult::left_alone, {}});
            case Existing::unknown: return discard({ReadmeResult::failed, error});
            case Existing::ours: break;
        }
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
            if (errno == ENOENT) continue;
            // A file system that cannot swap two names: the program's own is replaced.
            if (flag_unsupported() && std::rename(temp.c_str(), target.c_str()) == 0)
                return {ReadmeResult::written, {}};
            return discard(failure(errno));
        }
        // `temp` now names what stood at `target`.
        if (is_ours(temp, banner)) return discard({ReadmeResult::written, {}});
        give_back(temp, target, banner);
        return {ReadmeResult::left_alone, {}};
    }
    return discard(failure(EAGAIN));
}

}  // namespace

ReadmeResult write_readme(const std::string& directory) {
    const std::vector<std::string> lines = readme_lines();
    const std::string target = directory + "/" + std::string(kReadmeName);
    std::string error;
    switch (existing_readme(target, lines.front(), error)) {
        case Existing::foreign: return {ReadmeResult::left_alone, {}};
        case Existing::unknown: return {ReadmeResult::failed, error};
        case Existing::missing:
        case Existing::ours: break;
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string temp;
    error = write_temporary(directory, text, temp);
    if (!error.empty()) return {ReadmeResult::failed, error};
    return publish(temp, target, lines.front());
}

bool enter_data_folder() {
    namespace fs = std::filesystem;
    fs::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        data = xdg;  // a relative value is to be ignored
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        data = fs::path(home) / ".local" / "share";
    else
        return false;
    const fs::path folder = data / "velkish";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return false;
    fs::current_path(folder, error);
    return !error;
}

}  // namespace velkish
