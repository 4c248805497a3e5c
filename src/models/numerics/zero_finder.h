// Brent's zero finder: secant steps and inverse quadratic interpolation, kept safe by bisection.
#pragma once

#include <limits>

namespace models {

constexpr double machine_epsilon() {
    return std::numeric_limits<double>::epsilon();
}

struct Sample {
    double x = 0;
    double f = 0; // the function's value at x
};

// A search starts from a bracket: `previous` and `best`, with values of opposite sign.
struct ZeroSearch {
    Sample previous;
    Sample best;
    Sample contrapoint = previous; // the zero lies between it and `best`
    double step = best.x - previous.x;
    double step_before = step;
};

// True when `best.x` is the zero, to 1e-10. Otherwise the caller sets `best.f` to the function's
// value at the new `best.x`, and calls again.
bool zero_finder_step(ZeroSearch& search);

// Whether a continuous function with these two values has a zero between them.
bool changes_sign(double a, double b);

} // namespace models
