// Minimising a function of two or three bounded parameters by Newton steps within a trust region.
#pragma once

#include "models/estimation.h"
#include "models/numerics/bounded_step.h"
#include "models/numerics/cholesky.h"

#include <functional>

namespace models {

// A function's value and exact derivatives at one point.
struct Expansion {
    double value = 0;
    Vector gradient{};
    Matrix hessian{};
};

// How the search tells that it has arrived. Either way it returns the point before its last step.
enum class ConvergenceTest {
    // A short step, or a negligible gradient over every parameter at the point after it, ends the
    // search; so does a step that rounding noise undoes.
    every_parameter,
    // A short step, or a negligible gradient over the free parameters at the point returned, ends
    // the search, provided that Newton's step from there is short too: a parameter held on a bound
    // may keep a slope there, and a small gradient on a flat slope says little of how far the
    // minimum is. After a short step, Newton's step must also gain less than `gain_tolerance`, or
    // no more than rounding: where the objective curves steeply, as a likelihood of millions of
    // faults does, a step shorter than the tolerance can still lower it by more. A step that
    // rounding noise undoes ends the search as a success only where the gradient is negligible or
    // Newton's step could gain nothing; elsewhere the region has collapsed short of the minimum,
    // and the flag is `trust_region_failed`. A start nearer to a bound than a short step counts as
    // on it, since no search could tell the two apart.
    free_parameters,
};

struct TrustRegionProblem {
    std::function<Expansion(const Vector&)> objective;
    std::size_t size = 0; // the number of parameters
    Box bounds{};
    int max_iterations = 0;
    double step_tolerance = 0; // a shorter step, or a smaller gradient, ends the search
    double gradient_tolerance = 0;
    double gain_tolerance = 0; // over the free parameters: see `ConvergenceTest`
    // The search compares steps, gradients and curvatures across the parameters. Where those can
    // be of any size, this gives the unit to measure each in, near a point: the tolerances hold in
    // these units, whatever the units of the data.
    std::function<Vector(const Vector&)> units = [](const Vector&) { return Vector{1, 1, 1}; };
    ConvergenceTest convergence = ConvergenceTest::every_parameter;
};

// The expansion in other coordinates z, where each parameter x(i) is a function of z(i) alone,
// with the slope dx(i)/dz(i) and the curvature d2x(i)/dz(i)2 given at the point. By the chain rule
// the gradient is g(i) x'(i), and the Hessian H(i, j) x'(i) x'(j), plus g(i) x''(i) on its
// diagonal.
Expansion in_coordinates(const Expansion& at, const Vector& slope, const Vector& curvature);

struct TrustRegionResult {
    ResultFlag flag = ResultFlag::success; // or `iteration_limit`, or `trust_region_failed`
    Vector point{};                        // the point before the last step
    double value = 0;                      // the objective there
    int iterations = 0;
    // The parameters on a bound there that the gradient pushes against: the point is then at best
    // a minimum on a face of the box, which need not be the lowest point in it.
    HeldParameters held{};

    [[nodiscard]] bool ends_on_a_bound() const;
};

// The start is clamped into the bounds. A parameter on a bound that the gradient pushes it against
// stays there for the next step, and the others move as if it were fixed; so does one whose two
// bounds meet.
TrustRegionResult trust_region_minimum(const TrustRegionProblem& problem, const Vector& start);

// What the search makes of a point as an end: the parameters held there, and whether it stands at
// a minimum over the others, with their gradient negligible and Newton's step from there too; with
// the objective and its gradient there. Where the exact Hessian falls short of positive definite
// only by rounding, along a ridge, Newton's step by it says nothing; there the step by the raised
// Hessian must be short and no point along the ridge, from a short step out to the bounds (probed
// at most 80 times), lower beyond rounding.
struct Standing {
    HeldParameters held{};
    bool at_a_minimum = false;
    double value = 0;
    Vector gradient{};
};

Standing standing_at(const TrustRegionProblem& problem, const Vector& point);

} // namespace models
