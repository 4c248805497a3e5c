#pragma once

#include "simulator/state.h"

#include <cstdio>
#include <memory>
#include <string>

namespace simulator {

// Standard output, the printer or a file. Every failure is thrown as a Refusal.
struct ResultsStream {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file; // with the way to finish it
    std::string name;
    bool shows_progress = true;
};

ResultsStream results_to_standard_output();
ResultsStream results_to_printer();

// Creates or empties the file, unless it is the project file, and writes the header.
ResultsStream results_to_file(const std::string& path, const std::string& project_path);

void write_results_line(const SimulationState& state, ResultsStream& stream);

void close_results(ResultsStream& stream);

} // namespace simulator
