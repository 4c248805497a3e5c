// A named pipe where a program expects a file. A reader that opens it is let go at once, with
// nothing to read, so a program that would wait on it cannot hang the test; the pipe tells.
#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace harness {

class NamedPipe {
public:
    // Makes the pipe, unless something is at the path already: a pipe may take its place later.
    explicit NamedPipe(std::filesystem::path path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Whether anything has opened it to read.
    bool was_opened() const { return opened_; }

private:
    void watch();

    std::filesystem::path path_;
    std::atomic<bool> opened_ = false;
    std::atomic<bool> stopping_ = false;
    std::thread watcher_; // last, so that it starts when the rest is ready
};

} // namespace harness
