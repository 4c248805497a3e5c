#include "platform/programs.h"

#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/qt/conversions.h"

namespace platform {
namespace {

// A program and its arguments, in the system's bytes, which need not be UTF-8; empty when there is
// none. Qt's text would turn such bytes into others.
using Command = std::vector<std::string>;

std::error_code last_error() {
    return {errno, std::generic_category()};
}

// A variable's words, where quotes keep blanks inside a word and nothing else is special.
Command from_environment(const char* variable) {
    const char* const value = std::getenv(variable);
    Command command;
    for (const QString& word :
         QProcess::splitCommand(qt::to_qt_keeping_bytes(value ? value : ""))) {
        command.push_back(qt::from_qt(word));
    }
    return command;
}

// Where the system finds the program: a name without a folder is looked for on the PATH. Empty
// where there is none.
std::string program_file(const std::string& program) {
    if (program.find('/') != std::string::npos) {
        return program;
    }
    return qt::from_qt(QStandardPaths::findExecutable(qt::to_qt_keeping_bytes(program)));
}

std::string program_file(const Command& command) {
    return command.empty() ? "" : program_file(command.front());
}

Command first_installed(const Command& programs) {
    for (const std::string& program : programs) {
        if (!program_file(program).empty()) {
            return {program};
        }
    }
    return {};
}

std::string program_name(const Command& command) {
    return command.empty() ? "" : std::filesystem::path(command.front()).filename().string();
}

Command terminal() {
    const Command chosen = from_environment("TERMINAL");
    return !chosen.empty() ? chosen
                           : first_installed({"x-terminal-emulator", "gnome-terminal", "konsole",
                                              "xfce4-terminal", "xterm"});
}

// Why a program cannot be started. A terminal would open all the same, and hide the failure.
std::error_code obstacle(const std::string& file) {
    if (file.empty()) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        return last_error();
    }
    if (!S_ISREG(status.st_mode) || access(file.c_str(), X_OK) != 0) {
        return std::make_error_code(std::errc::permission_denied);
    }
    return {};
}

// The program was there, so a file that the system cannot find is the interpreter that its first
// line names.
std::error_code start_failure(int reason) {
    return reason == ENOENT ? std::make_error_code(std::errc::executable_format_error)
                            : std::error_code(reason, std::generic_category());
}

// Runs in a child of the program, so it calls only what is safe between fork and exec. The
// grandchild takes the command's place; the child ends at once, so that none is left to wait for.
// Why the grandchild could not start goes back through `report`, which closes unwritten once the
// command has started.
[[noreturn]] void start_grandchild(const std::string& file, char* const* arguments, int report) {
    if (fork() == 0) {
        setsid();
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0) {
            dup2(nothing, STDIN_FILENO);
        }
        execv(file.c_str(), arguments);
        const int reason = errno;
        [[maybe_unused]] const ssize_t told = write(report, &reason, sizeof reason);
    }
    _exit(0);
}

// The reason that `start_grandchild` sent; 0 when the command started.
int reason_told(int report) {
    int reason = 0;
    ssize_t count = 0;
    do {
        count = read(report, &reason, sizeof reason);
    } while (count < 0 && errno == EINTR);
    return count == sizeof reason ? reason : 0;
}

std::error_code start(const Command& command) {
    const std::string file = program_file(command);
    if (const std::error_code error = obstacle(file)) {
        return error;
    }
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return last_error();
    }
    const pid_t child = fork();
    if (child == 0) {
        start_grandchild(file, arguments.data(), report[1]);
    }
    const int fork_failure = child < 0 ? errno : 0;
    close(report[1]);
    while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    const int reason = fork_failure ? fork_failure : reason_told(report[0]);
    close(report[0]);
    return reason ? start_failure(reason) : std::error_code();
}

std::error_code start_in_terminal(const Command& command) {
    const Command host = terminal();
    for (const Command& needed : {command, host}) {
        if (const std::error_code error = obstacle(program_file(needed))) {
            return error;
        }
    }
    // The option after which the terminal takes a program and its arguments word by word.
    const std::string name = program_name(host);
    const char* execute = name == "gnome-terminal" ? "--" : name == "xfce4-terminal" ? "-x" : "-e";
    Command hosted = host;
    hosted.push_back(execute);
    hosted.insert(hosted.end(), command.begin(), command.end());
    return start(hosted);
}

bool needs_terminal(const Command& command) {
    constexpr std::array<std::string_view, 12> console_programs{
        "QOLMAR", "tarvind", "pacer", "editor", "vi",  "vim",
        "nvim",   "nano",    "pico",  "micro",  "joe", "mcedit"};
    return std::ranges::find(console_programs, program_name(command)) != console_programs.end();
}

std::error_code start_as_it_needs(const Command& command) {
    return needs_terminal(command) ? start_in_terminal(command) : start(command);
}

} // namespace

std::error_code start_program(const std::vector<std::string>& command) {
    return start_as_it_needs(command);
}

std::error_code start_text_editor() {
    if (const Command visual = from_environment("VISUAL"); !visual.empty()) {
        return start_as_it_needs(visual);
    }
    if (const Command editor = from_environment("EDITOR"); !editor.empty()) {
        return start_in_terminal(editor);
    }
    return start_as_it_needs(
        first_installed({"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "pluma", "xed",
                         "featherpad", "editor", "nano", "vi"}));
}

std::error_code start_terminal() {
    return start(terminal());
}

} // namespace platform
