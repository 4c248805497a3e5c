// Reads the first bytes that come through a named pipe and stops, as `head -c` does.
#pragma once

#include <filesystem>
#include <string>
#include <thread>

namespace harness {

class PipeHead {
public:
    // Opens the pipe at once, so that a writer finds a reader.
    PipeHead(const std::filesystem::path& pipe, std::size_t count);
    ~PipeHead();
    PipeHead(const PipeHead&) = delete;
    PipeHead& operator=(const PipeHead&) = delete;

    // What was read, once the reader has stopped.
    const std::string& received();

private:
    void read_head(std::size_t count);

    int end_;
    std::string received_;
    std::thread reader_; // last, so that it starts when the rest is ready
};

} // namespace harness
