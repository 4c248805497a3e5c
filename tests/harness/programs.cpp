/*
 * Runs programs in child processes and collects their exit codes and output. run_program puts the
 * input in a scratch file and forks; the child attaches its streams to files and executes the
 * command. As the output goes to files and not pipes, the parent can wait first and read
 * afterwards without a full pipe blocking the child.
 */
#include "harness/programs.h"

#include "harness/scratch_directory.h"

#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace harness {
namespace {

void redirect(int stream, const std::filesystem::path& file) {
    // dup2 does not copy the close-on-exec flag, so the stream stays open in the new program.
    dup2(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), stream);
}

[[noreturn]] void become(Invocation invocation, const std::filesystem::path& streams) {
    redirect(STDIN_FILENO, streams / "in");
    redirect(STDOUT_FILENO, streams / "out");
    redirect(STDERR_FILENO, streams / "err");
    for (std::string& variable : invocation.environment) {
        // putenv keeps the pointer itself, so the string must last until the exec; it belongs to
        // this function's own copy of the invocation.
        putenv(variable.data());
    }
    std::vector<char*> arguments;
    for (std::string& word : invocation.command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    if (chdir(invocation.directory.c_str()) == 0) {
        execvp(arguments[0], arguments.data());
    }
    _exit(127);
}

} // namespace

std::string program_path(const std::string& name) {
    return PROGRAM_DIRECTORY "/" + name;
}

std::filesystem::path source_path(const std::string& name) {
    return SOURCE_DIRECTORY "/" + name;
}

Outcome run_program(const Invocation& invocation) {
    const ScratchDirectory streams;
    streams.write("in", invocation.input);
    const int exit_code =
        wait_for_child(start_child([&]() -> int { become(invocation, streams.path); }));
    return {.exit_code = exit_code, .out = streams.read("out"), .err = streams.read("err")};
}

pid_t start_child(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (child == 0) {
        // _exit skips exit handlers and does not flush stdio buffers inherited from the parent,
        // which could otherwise print twice.
        _exit(work());
    }
    return child;
}

int wait_for_child(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int run_in_child(const std::function<int()>& work) {
    return wait_for_child(start_child(work));
}

void drop_root_privileges() {
    if (geteuid() != 0) {
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    // The groups must change first: after setuid the process no longer has the right to change
    // them.
    if (!nobody || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
        setuid(nobody->pw_uid) != 0) {
        _exit(126);
    }
}

} // namespace harness
