#pragma once
// Publishing a file under a name in a folder: a reader sees the old file or
// the whole new one, never half of it, and a file of someone else's at that
// name is never replaced or removed, whatever comes and goes there meanwhile,
// on any file system.

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace velkish {

struct Published {
    enum Outcome { written, left_alone, failed } outcome;
    std::string error;    // failed: what went wrong
    // left_alone: the name in the folder under which a file that came to
    // stand at the name meanwhile was kept, another having taken its name
    // since; empty where nothing had to be kept so.
    std::string kept_as;
};

// The file-system calls of the publisher, names relative to the folder
// `dir`. Each makes the system's call and answers as it does (-1 with errno
// on failure), unless `before` fails it: a file system that lacks a call
// fails it so, and a test can stand in for one, or act between two calls.
class FileCalls {
public:
    enum class Call {
        open_unnamed, create, open_read, status, read, write, flush, set_mode, close,
        link_unnamed, link, rename, rename_noreplace, exchange, unlink,
    };
    virtual ~FileCalls() = default;

    int open_unnamed(int dir);                      // written only, mode 0666 less the umask
    int create(int dir, const char* name);          // the same, never over a file or a link
    int open_read(int dir, const char* name);       // not through a link
    int status(int dir, const char* name, struct stat& info);  // of a link, not its target
    int status(int fd, struct stat& info);
    ssize_t read(int fd, void* data, std::size_t size, off_t at);
    ssize_t write(int fd, const void* data, std::size_t size);
    int flush(int fd);                              // to the disk
    int set_mode(int fd, mode_t mode);
    int close(int fd);
    int link_unnamed(int fd, int dir, const char* name);  // names a file of open_unnamed
    int link(int dir, const char* from, const char* to);
    int rename(int dir, const char* from, const char* to);  // over whatever stands at `to`
    int rename_noreplace(int dir, const char* from, const char* to);
    int exchange(int dir, const char* a, const char* b);
    int unlink(int dir, const char* name);

protected:
    // Before each call: 0 to make it, or the errno with which it fails.
    virtual int before(Call) { return 0; }
};

// Writes `text` into `folder` under `name`. A file at that name is replaced
// only where it is the program's own: a plain file whose first bytes are
// `signature`. The text is written into a file with no name where the file
// system has such files, so a kill during the write leaves nothing behind,
// and is flushed before it takes the name, so a power cut leaves the old
// file or the new one. Only a file that came to stand at the name meanwhile,
// and then lost the name to another, is kept under a name of its own.
Published publish(const std::string& folder, std::string_view name, std::string_view text,
                  std::string_view signature, FileCalls& calls);

}  // namespace velkish
