// Transforming every element of a series.
#pragma once

#include <span>

namespace models {

enum class Transformation {
    logarithm = 1,   // ln(a x + b)
    exponential = 2, // exp(a x + b)
    power = 3,       // x ^ a
    add = 4,         // x + a
    multiply = 5,    // x a
    running_sum = 6,
};

enum class TransformFlag {
    done = 0,
    bad_power = 1,     // a value below 1e-10 with a power that is not whole
    bad_logarithm = 2, // an argument below 1e-10
    not_finite = 3,    // a result overflows or is undefined
};

// A transformation that is refused changes nothing.
TransformFlag transform_data(std::span<double> values, Transformation transformation, double a = 0,
                             double b = 0);

} // namespace models
