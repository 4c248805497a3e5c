/*
 * Builds the refusal for a file that cannot be opened, and converts doubles to counts within 32
 * bits.
 */
#include "simulator/refusal.h"

#include "support/numbers.h"

#include <cstring>

namespace simulator {

Refusal cannot_open(const std::string& path, int error_number) {
    return {path + ": " + std::strerror(error_number), 255};
}

Count to_count(double value, std::string_view name) {
    // -2147483648.9 passes, as it truncates to -2147483648; 2147483648 and NaN fail.
    if (value > -0x1p31 - 1 && value < 0x1p31) {
        return static_cast<Count>(value);
    }
    throw Refusal{std::string(name) + support::format(" is %.12g, beyond 32 bits.", value)};
}

} // namespace simulator
