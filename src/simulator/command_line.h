#pragma once

#include <optional>
#include <span>
#include <string>

namespace simulator {

struct CommandLine {
    std::string project_path;
    std::optional<std::string> results_path; // neither this nor the printer: standard output
    bool to_printer = false;
    int suppress_options = 0; // how often -s was given
};

// The words after the program's name. Without any, the usage text is thrown as a Refusal.
CommandLine parse_command_line(std::span<const std::string> words);

} // namespace simulator
