#include "support/files.h"

#include "support/numbers.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace support {
namespace {

std::error_code last_error() {
    return {errno, std::generic_category()};
}

std::error_code read_all(int file, std::string& text) {
    char block[1 << 16];
    while (text.size() <= largest_file) {
        const ssize_t count = read(file, block, sizeof block);
        if (count == 0) {
            return {};
        }
        if (count > 0) {
            text.append(block, count);
        } else if (errno != EINTR) {
            return last_error();
        }
    }
    return std::make_error_code(std::errc::file_too_large);
}

// Some file systems report a failed write only when the file is closed.
std::error_code close_after(std::error_code earlier, int file) {
    const bool closed = close(file) == 0;
    return earlier || closed ? earlier : last_error();
}

enum class FileFault { not_a_regular_file = 1, no_pipe_reader };

struct FileFaultCategory : std::error_category {
    const char* name() const noexcept override { return "file"; }
    std::string message(int fault) const override {
        return fault == static_cast<int>(FileFault::no_pipe_reader) ? "Nothing reads the pipe"
                                                                    : "Not a regular file";
    }
};

std::error_code file_fault(FileFault fault) {
    static const FileFaultCategory category;
    return {static_cast<int>(fault), category};
}

// A rewrite in place that failed, and whose old content could not be written back either. The
// value is the reason why the rewrite failed, and compares equal to it.
struct DamagedFileCategory : std::error_category {
    const char* name() const noexcept override { return "damaged file"; }
    std::string message(int reason) const override {
        return std::generic_category().message(reason) +
               ", and the old content could not be written back";
    }
    std::error_condition default_error_condition(int reason) const noexcept override {
        return std::generic_category().default_error_condition(reason);
    }
};

const std::error_category& damaged_file() {
    static const DamagedFileCategory category;
    return category;
}

std::error_code check_regular(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        return {};
    }
    return S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                   : not_a_regular_file();
}

// Closes the file in any case.
FileContent read_opened(int file, std::error_code refused) {
    FileContent content;
    content.error = close_after(refused ? refused : read_all(file, content.text), file);
    if (content.error) {
        content.text.clear();
    }
    return content;
}

std::error_code write_all(int file, std::string_view content, const WriteCall& call) {
    while (!content.empty()) {
        const ssize_t count = call ? call(file, content.data(), content.size())
                                   : write(file, content.data(), content.size());
        if (count >= 0) {
            content.remove_prefix(count);
        } else if (errno != EINTR) {
            return last_error();
        }
    }
    return {};
}

// Opening a pipe to write waits for a reader, which may never come; without one it is refused.
// Once one is there, it sets the pace.
std::error_code write_in_place(const fs::path& path, std::string_view content,
                               const WriteCall& call) {
    const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return errno == ENXIO ? file_fault(FileFault::no_pipe_reader) : last_error();
    }
    const int flags = fcntl(file, F_GETFL);
    if (flags < 0 || fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return close_after(last_error(), file);
    }
    return close_after(write_all(file, content, call), file);
}

// Where a chain of symbolic links ends, whether or not a file is there yet.
fs::path follow_links(fs::path path) {
    std::error_code not_a_link;
    for (;;) {
        const fs::path next = fs::read_symlink(path, not_a_link);
        if (not_a_link) {
            return path;
        }
        path = path.parent_path() / next;
    }
}

struct Draft {
    fs::path path;
    int file = -1;
};

// The name does not derive from the target's, which may already be as long as a name can be.
Draft create_draft(const fs::path& directory, mode_t mode) {
    for (int attempt = 0;; ++attempt) {
        Draft draft{directory / format(".saving-%d-%d", getpid(), attempt)};
        draft.file = open(draft.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (draft.file >= 0 || errno != EEXIST) {
            return draft;
        }
    }
}

std::error_code fill_draft(int file, std::string_view content, const struct stat* old,
                           const WriteCall& call) {
    if (old) {
        // Only root may give a file away; others keep at least the group where they can.
        [[maybe_unused]] const bool owners_kept =
            fchown(file, old->st_uid, old->st_gid) == 0 || fchown(file, -1, old->st_gid) == 0;
        // File systems without permissions refuse this, and have none to keep.
        if (fchmod(file, old->st_mode & 07777) != 0 && errno != EPERM && errno != ENOTSUP) {
            return last_error();
        }
    }
    if (const std::error_code error = write_all(file, content, call)) {
        return error;
    }
    return fsync(file) == 0 ? std::error_code{} : last_error();
}

// Makes the rename survive a power cut. Without it the file is still either whole version.
void flush_directory(const fs::path& directory) {
    const int handle = open((directory / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

std::error_code write_beside_and_rename(const fs::path& target, std::string_view content,
                                        const struct stat* old, const WriteCall& call) {
    const Draft draft = create_draft(target.parent_path(), old ? 0600 : 0666);
    if (draft.file < 0) {
        return last_error();
    }
    std::error_code error = close_after(fill_draft(draft.file, content, old, call), draft.file);
    if (!error) {
        fs::rename(draft.path, target, error);
    }
    if (error) {
        unlink(draft.path.c_str());
    } else {
        flush_directory(target.parent_path());
    }
    return error;
}

// A folder that the user may not write, or whose sticky bit keeps another's file from being
// replaced: no draft can take the file's place there.
bool forbids_a_draft(std::error_code error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
           error == std::errc::read_only_file_system;
}

std::error_code write_from_start(int file, std::string_view content, const WriteCall& call) {
    return lseek(file, 0, SEEK_SET) == 0 ? write_all(file, content, call) : last_error();
}

std::error_code truncate_and_flush(int file, std::size_t size) {
    const bool done = ftruncate(file, static_cast<off_t>(size)) == 0 && fsync(file) == 0;
    return done ? std::error_code{} : last_error();
}

// Writes the content over the old one. On a failure the old content is written back where it may
// have been overwritten: only up to where the failed write reached, since beyond a file-size limit
// no byte can be written again, or all of it once a shorter content may have cut it short.
std::error_code overwrite(int file, std::string_view content, std::string_view old,
                          const WriteCall& call) {
    std::error_code error = write_from_start(file, content, call);
    const off_t reached = lseek(file, 0, SEEK_CUR);
    if (!error) {
        error = truncate_and_flush(file, content.size());
    }
    if (!error) {
        return {};
    }
    const bool cut_short = reached < 0 || static_cast<std::size_t>(reached) >= content.size();
    const std::size_t spoilt =
        cut_short ? old.size() : std::min(static_cast<std::size_t>(reached), old.size());
    const bool restored = !write_from_start(file, old.substr(0, spoilt), call) &&
                          !truncate_and_flush(file, old.size());
    return restored ? error : std::error_code{error.value(), damaged_file()};
}

// Where no draft can be made, the file is written over; its old content, kept in memory, is written
// back if that fails.
std::error_code rewrite_in_place(const fs::path& target, std::string_view content,
                                 const WriteCall& call) {
    const int file = open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return last_error();
    }
    struct stat status {};
    std::string old;
    std::error_code error = fstat(file, &status) == 0 ? check_regular(status) : last_error();
    if (!error) {
        error = read_all(file, old);
    }
    if (!error) {
        error = overwrite(file, content, old, call);
    }
    return close_after(error, file);
}

// A caught signal, unlike an ignored one, is back at its default in a program that is started.
void carry_on(int /*signal*/) {}

} // namespace

FileContent read_file(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return {.error = last_error()};
    }
    return read_opened(file, {});
}

// Opening a pipe to read waits for a writer, so it is never opened that way: the kind of file is
// known first, and told again by the opened file in case a pipe has taken its place meanwhile.
FileContent read_regular_file(const fs::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return {.error = last_error()};
    }
    if (const std::error_code refused = check_regular(status)) {
        return {.error = refused};
    }
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return {.error = last_error()};
    }
    return read_opened(file, fstat(file, &status) == 0 ? check_regular(status) : last_error());
}

std::error_code not_a_regular_file() {
    return file_fault(FileFault::not_a_regular_file);
}

std::error_code no_pipe_reader() {
    return file_fault(FileFault::no_pipe_reader);
}

bool old_content_lost(std::error_code error) {
    return error.category() == damaged_file();
}

void report_failed_writes() {
    struct sigaction caught {};
    caught.sa_handler = carry_on;
    caught.sa_flags = SA_RESTART;
    sigemptyset(&caught.sa_mask);
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        sigaction(signal, &caught, nullptr);
    }
}

std::error_code replace_file(const fs::path& path, std::string_view content,
                             const ReplaceOptions& options) {
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) { // a loop of links ends here
        return last_error();
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return write_in_place(path, content, options.write);
    }
    if (exists && access(path.c_str(), W_OK) != 0) {
        return last_error();
    }
    const fs::path target = follow_links(path);
    const std::error_code error =
        write_beside_and_rename(target, content, exists ? &old : nullptr, options.write);
    return exists && forbids_a_draft(error) ? rewrite_in_place(target, content, options.write)
                                            : error;
}

} // namespace support
