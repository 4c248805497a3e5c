// A print server of our own, on a Unix socket, that keeps the files of its jobs. "Laser" takes
// jobs, "Shut" none. The CUPS library reads the server's address once, so a test program must
// make this before anything asks for a printer.
#pragma once

#include "harness/scratch_directory.h"

#include <sys/types.h>

namespace harness {

struct PrintServer {
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // The file of the job with this number, once the server has it.
    std::filesystem::path job_file(int job) const;

    ScratchDirectory directory;
    pid_t process = 0;
};

} // namespace harness
