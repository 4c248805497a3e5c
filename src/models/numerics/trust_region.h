// Minimising a function of two or three bounded parameters by Newton steps within a trust region.
#pragma once

#include "models/estimation.h"
#include "models/numerics/bounded_step.h"

#include <functional>

namespace models {

// A function's value and exact derivatives at one point.
struct Expansion {
    double value = 0;
    Vector gradient{};
    Matrix hessian{};
};

struct TrustRegionProblem {
    std::function<Expansion(const Vector&)> objective;
    std::size_t size = 0; // the number of parameters
    Box bounds{};
    int max_iterations = 0;
    double step_tolerance = 0; // a shorter step, or a smaller gradient, ends the search
    double gradient_tolerance = 0;
    // The search compares steps, gradients and curvatures across the parameters. Where those can
    // be of any size, this gives the unit to measure each in, near a point.
    std::function<Vector(const Vector&)> units = [](const Vector&) { return Vector{1, 1, 1}; };
    // A step is short if it is within the step tolerance times this in each parameter, measured in
    // its unit. Where a parameter's size depends on the unit of time of the data, this keeps the
    // test the same in any unit.
    Vector settled_step{1, 1, 1};
};

struct TrustRegionResult {
    ResultFlag flag = ResultFlag::success; // or `iteration_limit`, or `trust_region_failed`
    Vector point{};                        // the point before the last step
    double value = 0;                      // the objective there
    int iterations = 0;
};

// The start is clamped into the bounds. A parameter on a bound that the gradient pushes it against
// stays there for the next step, and the others move as if it were fixed.
TrustRegionResult trust_region_minimum(const TrustRegionProblem& problem, const Vector& start);

} // namespace models
