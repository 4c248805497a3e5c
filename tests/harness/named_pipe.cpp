#include "harness/named_pipe.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace harness {

NamedPipe::NamedPipe(std::filesystem::path path)
    : path_(std::move(path)), watcher_([this] { watch(); }) {
    if (mkfifo(path_.c_str(), 0600) != 0 && errno != EEXIST) {
        stopping_ = true;
        watcher_.join();
        throw std::system_error(errno, std::generic_category(), path_);
    }
}

NamedPipe::~NamedPipe() {
    stopping_ = true;
    watcher_.join();
}

// Opening the other end without waiting succeeds only while a reader has the pipe open, or waits
// in opening it; that reader then goes on, and finds the pipe empty once this end is closed.
void NamedPipe::watch() {
    while (!stopping_) {
        struct stat status {};
        if (stat(path_.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) {
            const int end = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (end >= 0) {
                opened_ = true;
                close(end);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace harness
