#pragma once

#include <filesystem>
#include <string>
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

} // namespace harness
