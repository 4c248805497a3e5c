#pragma once

#include <csignal>
#include <sys/resource.h>

namespace harness {

// While this value lives, a write that would take a file past `room` bytes fails.
struct FullDisk {
    explicit FullDisk(rlim_t room) : usual_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_limit);
        const rlimit limit{room, usual_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_limit);
        std::signal(SIGXFSZ, usual_handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void (*usual_handler)(int);
    rlimit usual_limit{};
};

} // namespace harness
