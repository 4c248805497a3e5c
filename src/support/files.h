#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <system_error>

namespace support {

struct FileContent {
    std::string text;
    std::error_code error;
};

// No file of the package comes near this size; an endless one such as /dev/zero stops here.
inline constexpr std::size_t largest_file = std::size_t{64} << 20;

// The whole file, or the reason why it cannot be read. A pipe is read until its writer ends it.
FileContent read_file(const std::filesystem::path& path);

// As `read_file`, but a pipe, a device or a directory is refused at once: a window that waited on
// one would stop answering.
FileContent read_regular_file(const std::filesystem::path& path);

// Why `read_regular_file` refuses a pipe or a device.
std::error_code not_a_regular_file();

// Why `replace_file` refuses a pipe that nothing reads.
std::error_code no_pipe_reader();

// Writes as write(2) does, which it may call.
using WriteCall = std::function<ssize_t(int file, const void* data, std::size_t size)>;

struct ReplaceOptions {
    // Empty: write(2). Tests put a call in its place that fails as a full disk would.
    WriteCall write;
};

// Creates the file or replaces its content, all or nothing: the old content survives a full disk,
// or a kill at any moment. Permissions and symbolic links survive too, and a write-protected file
// is refused. A device or a pipe has no content to lose and is simply written; a pipe only while
// something reads it.
//
// In a folder where no file can be made beside it, the file is written over instead, and its old
// content is written back if that fails. There only a kill in the midst of it, or a failure to
// write the old content back, can spoil the file; the second is told by `old_content_lost`.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path,
                                           std::string_view content,
                                           const ReplaceOptions& options = {});

// Whether the failed `replace_file` left neither the old content nor the new one.
bool old_content_lost(std::error_code error);

// Makes a write to a pipe whose reader has gone, or past the file-size limit, fail with an error to
// report rather than end the program, and with it the user's unsaved work.
// Programs that this one starts still have the usual signals.
void report_failed_writes();

} // namespace support
