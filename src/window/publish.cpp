#include "window/publish.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>

namespace velkish {

// Each call: fails as `before` says, or makes the system's call.
#define VELKISH_CALL(call, ...)                  \
    if (const int error = before(Call::call)) { \
        errno = error;                           \
        return -1;                               \
    }                                            \
    return __VA_ARGS__

int FileCalls::open_unnamed(int dir) {
    VELKISH_CALL(open_unnamed, ::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
}
int FileCalls::create(int dir, const char* name) {
    VELKISH_CALL(create, ::openat(dir, name, O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC,
                                  0666));
}
int FileCalls::open_read(int dir, const char* name) {
    VELKISH_CALL(open_read, ::openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}
int FileCalls::status(int dir, const char* name, struct stat& info) {
    VELKISH_CALL(status, ::fstatat(dir, name, &info, AT_SYMLINK_NOFOLLOW));
}
int FileCalls::status(int fd, struct stat& info) { VELKISH_CALL(status, ::fstat(fd, &info)); }
ssize_t FileCalls::read(int fd, void* data, std::size_t size, off_t at) {
    VELKISH_CALL(read, ::pread(fd, data, size, at));
}
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
    VELKISH_CALL(write, ::write(fd, data, size));
}
int FileCalls::flush(int fd) { VELKISH_CALL(flush, ::fsync(fd)); }
int FileCalls::set_mode(int fd, mode_t mode) { VELKISH_CALL(set_mode, ::fchmod(fd, mode)); }
int FileCalls::close(int fd) { VELKISH_CALL(close, ::close(fd)); }
int FileCalls::link_unnamed(int fd, int dir, const char* name) {
    // Through /proc: linkat's AT_EMPTY_PATH needs a privilege that a user lacks.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    VELKISH_CALL(link_unnamed, ::linkat(AT_FDCWD, path.c_str(), dir, name, AT_SYMLINK_FOLLOW));
}
int FileCalls::link(int dir, const char* from, const char* to) {
    VELKISH_CALL(link, ::linkat(dir, from, dir, to, 0));
}
int FileCalls::rename(int dir, const char* from, const char* to) {
    VELKISH_CALL(rename, ::renameat(dir, from, dir, to));
}
int FileCalls::rename_noreplace(int dir, const char* from, const char* to) {
    VELKISH_CALL(rename_noreplace, ::renameat2(dir, from, dir, to, RENAME_NOREPLACE));
}
int FileCalls::exchange(int dir, const char* a, const char* b) {
    VELKISH_CALL(exchange, ::renameat2(dir, a, dir, b, RENAME_EXCHANGE));
}
int FileCalls::unlink(int dir, const char* name) { VELKISH_CALL(unlink, ::unlinkat(dir, name, 0)); }

#undef VELKISH_CALL

namespace {

Published outcome(Published::Outcome outcome) { return {outcome, {}, {}}; }
Published failure(int error) { return {Published::failed, std::strerror(error), {}}; }

// A file of the publisher's: its descriptor, and its name in the folder
// (empty while it has none).
struct File {
    int fd = -1;
    std::string name;
};

enum class Standing { missing, own, foreign, unknown };

class Publisher {
public:
    Publisher(FileCalls& calls, int dir, std::string_view target, std::string_view signature)
        : calls_(calls), dir_(dir), target_(target), signature_(signature) {}

    // What stands at `name`: nothing, the program's own file, something
    // else (also a file that cannot be read, as it cannot be told to be
    // ours), or `unknown` with errno set. A file that goes away between the
    // two looks is missing.
    Standing look(const std::string& name) {
        struct stat info {};
        if (calls_.status(dir_, name.c_str(), info) != 0)
            return errno == ENOENT ? Standing::missing : Standing::unknown;
        if (!S_ISREG(info.st_mode)) return Standing::foreign;
        const int fd = calls_.open_read(dir_, name.c_str());
        if (fd < 0) return errno == ENOENT ? Standing::missing : Standing::foreign;
        std::string start(signature_.size(), '\0');
        std::size_t got = 0;
        while (got < start.size()) {
            const ssize_t n = calls_.read(fd, start.data() + got, start.size() - got,
                                          static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        calls_.close(fd);
        return got == start.size() && start == signature_ ? Standing::own : Standing::foreign;
    }

    // The text in a new file, flushed: one with no name where the file system
    // has them, else one under a new hidden name. Returns 0, or an errno.
    int write_new(std::string_view text, File& file) {
        file.fd = calls_.open_unnamed(dir_);
        if (file.fd < 0 && (file.fd = create_new(file.name)) < 0) return errno;
        if (write_all(file.fd, text) != 0 || calls_.flush(file.fd) != 0) return errno;
        return 0;
    }

    // Gives the new file the target's name; replaces only the program's own file.
    Published place(File& file) {
        bool swaps = true;
        // A new round follows a change at the name since the last look.
        for (int round = 0; round < 8; ++round) {
            if (take_name(file, target_) == 0) {
                file.name.clear();
                return outcome(Published::written);
            }
            if (errno != EEXIST) return failure(errno);
            switch (look(target_)) {
                case Standing::missing: continue;
                case Standing::foreign: return outcome(Published::left_alone);
                case Standing::unknown: return failure(errno);
                case Standing::own: break;
            }
            std::optional<Published> placed;
            if (swaps) placed = replace_by_swap(file, swaps);
            if (!swaps) placed = replace_by_moving_aside(file);
            if (placed) return *placed;
        }
        return failure(EAGAIN);
    }

    // Removes what is left of the new file where it did not take the name.
    void discard(File& file) {
        if (!file.name.empty()) calls_.unlink(dir_, file.name.c_str());
        if (file.fd >= 0) calls_.close(file.fd);
    }

private:
    // Makes something under a new hidden name beside the target with `make`,
    // which answers as a call that fails with EEXIST where the name is taken.
    template <class Make>
    int with_new_name(std::string& name, Make make) {
        thread_local std::mt19937_64 random{std::random_device{}()};
        constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (int tries = 0; tries < 100; ++tries) {
            std::string candidate = "." + target_ + ".";
            for (int i = 0; i < 6; ++i) candidate += letters[random() % (sizeof letters - 1)];
            const int made = make(candidate.c_str());
            if (made >= 0) name = std::move(candidate);
            if (made >= 0 || errno != EEXIST) return made;
        }
        return -1;  // errno is EEXIST
    }

    int create_new(std::string& name) {
        return with_new_name(name, [&](const char* n) { return calls_.create(dir_, n); });
    }

    int write_all(int fd, std::string_view text) {
        for (std::size_t written = 0; written < text.size();) {
            const ssize_t n = calls_.write(fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return -1;
            if (n == 0) {
                errno = EIO;
                return -1;
            }
            written += static_cast<std::size_t>(n);
        }
        return 0;
    }

    // Gives `file` the name `to` only while no file has it: fails with EEXIST
    // where one has. Where the file system lacks a way, it takes the next:
    // naming a file that has no name, a rename that never replaces, a second
    // name then the first one removed, or last a copy into a new file of that
    // name, flushed before the first name is removed.
    int take_name(const File& file, const std::string& to) {
        if (file.name.empty()) {
            if (calls_.link_unnamed(file.fd, dir_, to.c_str()) == 0) return 0;
            return errno == EEXIST ? -1 : copy(file.fd, to);
        }
        if (calls_.rename_noreplace(dir_, file.name.c_str(), to.c_str()) == 0) return 0;
        if (errno == EEXIST) return -1;
        if (calls_.link(dir_, file.name.c_str(), to.c_str()) != 0) {
            if (errno == EEXIST) return -1;
            const int fd = file.fd >= 0 ? file.fd : calls_.open_read(dir_, file.name.c_str());
            if (fd < 0) return -1;
            const int copied = copy(fd, to);
            const int error = errno;
            if (fd != file.fd) calls_.close(fd);
            errno = error;
            if (copied != 0) return -1;
        }
        calls_.unlink(dir_, file.name.c_str());
        return 0;
    }

    // The bytes and mode of `from` into a new file `to`, flushed.
    int copy(int from, const std::string& to) {
        struct stat info {};
        if (calls_.status(from, info) != 0) return -1;
        const int fd = calls_.create(dir_, to.c_str());
        if (fd < 0) return -1;
        std::string data(64 * 1024, '\0');
        for (off_t at = 0;;) {
            const ssize_t n = calls_.read(from, data.data(), data.size(), at);
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) break;
            if (n < 0 || write_all(fd, std::string_view(data.data(), static_cast<std::size_t>(n))) != 0)
                return abandon(fd, to);
            at += n;
        }
        if (calls_.set_mode(fd, info.st_mode & 07777) != 0 || calls_.flush(fd) != 0 ||
            calls_.close(fd) != 0)
            return abandon(-1, to);
        return 0;
    }

    // Removes a copy that could not be completed.
    int abandon(int fd, const std::string& name) {
        const int error = errno;
        if (fd >= 0) calls_.close(fd);
        calls_.unlink(dir_, name.c_str());
        errno = error;
        return -1;
    }

    // The program's own file stands at the target: the new one and it swap
    // names in one step, and the one that came out is checked. Nothing where
    // the name came free meanwhile, so the caller looks again, or where names
    // cannot be swapped here (`swaps` then false).
    std::optional<Published> replace_by_swap(File& file, bool& swaps) {
        // Only a named file swaps: a new one without a name takes a hidden one.
        const auto name_it = [&](const char* n) { return calls_.link_unnamed(file.fd, dir_, n); };
        if (file.name.empty() && with_new_name(file.name, name_it) != 0) {
            swaps = false;
            return std::nullopt;
        }
        if (calls_.exchange(dir_, file.name.c_str(), target_.c_str()) != 0) {
            // Gone meanwhile: look again. Else the file system cannot swap names.
            if (errno != ENOENT) swaps = false;
            return std::nullopt;
        }
        // The new file has the name; its old name holds what stood there.
        const std::string came_out = std::exchange(file.name, {});
        switch (look(came_out)) {
            case Standing::own: calls_.unlink(dir_, came_out.c_str()); [[fallthrough]];
            case Standing::missing: return outcome(Published::written);
            case Standing::foreign:
            case Standing::unknown: break;
        }
        // A file moved in between the look and the swap: it swaps back.
        if (calls_.exchange(dir_, came_out.c_str(), target_.c_str()) == 0) {
            switch (look(came_out)) {
                case Standing::own: calls_.unlink(dir_, came_out.c_str()); [[fallthrough]];
                case Standing::missing: return outcome(Published::left_alone);
                case Standing::foreign:
                case Standing::unknown: break;  // a second file came meanwhile
            }
        } else if (errno == ENOENT && take_name(File{-1, came_out}, target_) == 0) {
            return outcome(Published::left_alone);  // the new file was taken away
        }
        return kept(came_out);
    }

    // The same where names cannot be swapped: what stands at the target is
    // moved aside to a name of the program's own and checked. The program's
    // own old file is then removed once the new one has the name; anything
    // else gets its name back.
    std::optional<Published> replace_by_moving_aside(File& file) {
        std::string aside;
        if (create_placeholder(aside) != 0) return failure(errno);
        // A rename onto a file that the program itself just made loses nothing.
        if (calls_.rename(dir_, target_.c_str(), aside.c_str()) != 0) {
            const int error = errno;
            calls_.unlink(dir_, aside.c_str());
            if (error == ENOENT) return std::nullopt;
            return failure(error);
        }
        switch (look(aside)) {
            case Standing::missing: return std::nullopt;
            case Standing::own: break;
            case Standing::foreign:
            case Standing::unknown:
                // A file moved in between the look and the move.
                if (take_name(File{-1, aside}, target_) == 0)
                    return outcome(Published::left_alone);
                return kept(aside);
        }
        if (take_name(file, target_) == 0) {
            file.name.clear();
            calls_.unlink(dir_, aside.c_str());
            return outcome(Published::written);
        }
        const int error = errno;
        if (error == EEXIST) {
            calls_.unlink(dir_, aside.c_str());  // a file came to the name: look again
            return std::nullopt;
        }
        if (take_name(File{-1, aside}, target_) != 0) calls_.unlink(dir_, aside.c_str());
        return failure(error);
    }

    // Reserves a new hidden name with an empty file of the program's own.
    int create_placeholder(std::string& name) {
        const int fd = create_new(name);
        if (fd < 0) return -1;
        calls_.close(fd);
        return 0;
    }

    // A file of another's that could not get the target's name back.
    Published kept(const std::string& name) {
        if (look(name) == Standing::missing) return outcome(Published::left_alone);
        return {Published::left_alone, {}, name};
    }

    FileCalls& calls_;
    int dir_;
    std::string target_;
    std::string_view signature_;
};

}  // namespace

Published publish(const std::string& folder, std::string_view name, std::string_view text,
                  std::string_view signature, FileCalls& calls) {
    // A handle that only names the folder: one that may be written but not read serves too.
    const int dir = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return failure(errno);
    Publisher publisher(calls, dir, name, signature);
    Published result;
    switch (publisher.look(std::string(name))) {
        case Standing::foreign: result = outcome(Published::left_alone); break;
        case Standing::unknown: result = failure(errno); break;
        case Standing::missing:
        case Standing::own: {
            File file;
            if (const int error = publisher.write_new(text, file))
                result = failure(error);
            else
                result = publisher.place(file);
            publisher.discard(file);
            break;
        }
    }
    ::close(dir);
    return result;
}

}  // namespace velkish
