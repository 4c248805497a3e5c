/*
 * Writes a configuration for cupsd into a scratch directory, starts the server as a child and
 * points CUPS_SERVER at its socket. The files must be written before the fork, because the server
 * reads them as it starts. The destructor stops and reaps the server before the directory member
 * is destroyed, so the files outlast the process that uses them.
 */
#include "harness/print_server.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace harness {

PrintServer::PrintServer() {
    const std::string root = directory.path;
    const std::string socket = root + "/socket";
    // mkdtemp opens the directory to its owner alone; this lets other users enter and list it.
    std::filesystem::permissions(root, std::filesystem::perms{0755});
    const std::string settings =
        directory.write("cupsd.conf", "Listen " + socket +
                                          "\nPreserveJobFiles Yes\nBrowsing No\n"
                                          "<Policy default>\n<Limit All>\nOrder deny,allow\n"
                                          "</Limit>\n</Policy>\n");
    std::filesystem::create_directory(root + "/TempDir");
    std::string places = "FileDevice Yes\nServerRoot " + root + "\n";
    for (const char* key :
         {"RequestRoot", "CacheDir", "StateDir", "TempDir", "AccessLog", "ErrorLog", "PageLog"}) {
        // Each key also names its place: under a root of /tmp/a, TempDir gives "TempDir
        // /tmp/a/TempDir".
        places += key + (" " + root + "/") + key + "\n";
    }
    const std::string files = directory.write("cups-files.conf", places);
    directory.write("printers.conf", "<DefaultPrinter Laser>\nDeviceURI file:// dev/null\n"
                                     "State Idle\nAccepting Yes\n</DefaultPrinter>\n"
                                     "<Printer Shut>\nDeviceURI file:// dev/null\n"
                                     "State Idle\nAccepting No\n</Printer>\n");
    // With -f the server stays in the foreground, so the forked process id remains the one to
    // signal and wait for.
    const char* command[] = {"/usr/sbin/cupsd", "-f",   "-c", settings.c_str(), "-s",
                             files.c_str(),     nullptr};
    // The server ends with the test program, even one that a sanitizer or watchdog has ended.
    process = fork();
    if (process == 0) {
        // The setting survives execv, so it holds for the server too.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execv(command[0], const_cast<char**>(command));
        _exit(127);
    }
    if (process < 0) {
        // Zero tells the destructor that there is no child; kill with -1 would signal far more
        // than one process.
        process = 0;
        return;
    }
    // Waits up to 1000 times 10 ms, about ten seconds.
    for (int wait = 0; wait < 1000 && !std::filesystem::exists(socket); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setenv("CUPS_SERVER", socket.c_str(), 1);
}

PrintServer::~PrintServer() {
    if (process > 0) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
}

std::filesystem::path PrintServer::job_file(int job) const {
    char name[32];
    // Job 7 gives d00007-001.
    std::snprintf(name, sizeof name, "d%05d-001", job);
    return directory.path / "RequestRoot" / name;
}

} // namespace harness
