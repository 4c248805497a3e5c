#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace harness {

// One of the four programs, as this build made it.
std::string program_path(const std::string& name);

// A file of the repository, such as "examples/ntds.dat".
std::filesystem::path source_path(const std::string& name);

struct Invocation {
    std::vector<std::string> command; // the program, looked up on PATH, and its arguments
    std::string input;
    std::filesystem::path directory = ".";
    std::vector<std::string> environment; // NAME=value, on top of ours
};

struct Outcome {
    int exit_code = 0; // 128 + the signal for a program that was killed
    std::string out;
    std::string err;
};

// Runs a program to its end.
Outcome run_program(const Invocation& invocation);

// Forks a child that does the work and exits with the number that the work returns.
pid_t start_child(const std::function<int()>& work);
// The child's exit code, or 128 + the signal that killed it.
int wait_for_child(pid_t child);
int run_in_child(const std::function<int()>& work);

// In a child run by root: takes the rights of "nobody", for whom permissions stop writes.
void drop_root_privileges();

} // namespace harness
