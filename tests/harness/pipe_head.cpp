/*
 * Opens a pipe's reading end without waiting and lets a thread collect the bytes, which callers
 * see only after joining it.
 */
#include "harness/pipe_head.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace harness {

PipeHead::PipeHead(const std::filesystem::path& pipe, std::size_t count)
    : end_(open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
      reader_([this, count] { read_head(count); }) {
    if (end_ < 0) {
        // A throwing constructor skips the destructor, and destroying a joinable thread would call
        // std::terminate.
        reader_.join();
        throw std::system_error(errno, std::generic_category(), pipe);
    }
}

PipeHead::~PipeHead() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

const std::string& PipeHead::received() {
    if (reader_.joinable()) {
        reader_.join();
    }
    return received_;
}

// Until a writer comes, the pipe shows nothing to read rather than its end.
void PipeHead::read_head(std::size_t count) {
    if (end_ < 0) {
        return;
    }
    constexpr int patience_ms = 20000;
    while (received_.size() < count) {
        pollfd wait{end_, POLLIN, 0};
        // The wait starts anew for each block, so a slow writer may take longer than 20 seconds in
        // all.
        if (poll(&wait, 1, patience_ms) <= 0 || !(wait.revents & POLLIN)) {
            break;
        }
        char block[4096];
        // With a count of 5000, a first read of 4096 leaves at most 904 for the next.
        const ssize_t got = read(end_, block, std::min(sizeof block, count - received_.size()));
        if (got <= 0) {
            break;
        }
        received_.append(block, got);
    }
    close(end_);
}

} // namespace harness
