// Results are stored in single precision, with two markers.
#pragma once

namespace execution {

// A value that a model does not produce, or could not compute.
inline constexpr float missing = -1.0F;

// No further failure is expected; for a statistic, it is unavailable.
inline constexpr float infinite = 3.4028e+38F;

// The least magnitude, other than zero, that is stored.
inline constexpr float smallest_stored = 1.1755e-38F;

constexpr bool is_infinite(double value) {
    return value >= 3.0e38;
}

// Saturates at both ends of the single-precision range. What is not a number is `missing`.
float clamp_to_float(double value);

} // namespace execution
