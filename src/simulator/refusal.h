#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace simulator {

// Thrown to end the program with a line on standard error.
struct Refusal {
    std::string message;
    int exit_code = 1;
};

// The system's reason why the file cannot be opened.
Refusal cannot_open(const std::string& path, int error_number);

// Counts must fit 32 bits. They are held in 64, so that one that does not can be noticed.
using Count = std::int64_t;

// The value truncated toward zero; refused under the given name if that leaves 32 bits.
Count to_count(double value, std::string_view name);

} // namespace simulator
