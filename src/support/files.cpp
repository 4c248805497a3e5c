#include "support/files.h"

#include "support/numbers.h"

#include <cerrno>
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

struct FileKindCategory : std::error_category {
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "Not a regular file"; }
};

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

std::error_code write_all(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t count = write(file, content.data(), content.size());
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
std::error_code write_in_place(const fs::path& path, std::string_view content) {
    const int file = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return last_error();
    }
    const int flags = fcntl(file, F_GETFL);
    if (flags < 0 || fcntl(file, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return close_after(last_error(), file);
    }
    return close_after(write_all(file, content), file);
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

std::error_code fill_draft(int file, std::string_view content, const struct stat* old) {
    if (old) {
        // Only root may give a file away; others keep at least the group where they can.
        [[maybe_unused]] const bool owners_kept =
            fchown(file, old->st_uid, old->st_gid) == 0 || fchown(file, -1, old->st_gid) == 0;
        // File systems without permissions refuse this, and have none to keep.
        if (fchmod(file, old->st_mode & 07777) != 0 && errno != EPERM && errno != ENOTSUP) {
            return last_error();
        }
    }
    if (const std::error_code error = write_all(file, content)) {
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
                                        const struct stat* old) {
    const Draft draft = create_draft(target.parent_path(), old ? 0600 : 0666);
    if (draft.file < 0) {
        return last_error();
    }
    std::error_code error = close_after(fill_draft(draft.file, content, old), draft.file);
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
    static const FileKindCategory category;
    return {1, category};
}

std::error_code replace_file(const fs::path& path, std::string_view content) {
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) { // a loop of links ends here
        return last_error();
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return write_in_place(path, content);
    }
    if (exists && access(path.c_str(), W_OK) != 0) {
        return last_error();
    }
    return write_beside_and_rename(follow_links(path), content, exists ? &old : nullptr);
}

} // namespace support
