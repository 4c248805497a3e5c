#include "models/numerics/trust_region.h"

#include "models/numerics/cholesky.h"
#include "models/numerics/eigenvalues.h"

#include <algorithm>
#include <variant>

namespace models {
namespace {

constexpr int most_trials = 11;
constexpr double sufficient_decrease = 1e-4F;
// A change of the objective below this share of it is lost in rounding.
constexpr double rounding_noise = 1e-12;
// Rounds of inverse iteration for a direction of least curvature, and probes along it each way.
constexpr int flattest_rounds = 4;
constexpr int most_probes = 40;

// A point and the objective there, with its Hessian made positive definite over the parameters
// that are free to move.
struct Iterate {
    Vector point;
    double value;
    Vector gradient;
    HeldParameters held; // at a bound that the gradient pushes them against; they stay there
    Matrix hessian;
    Vector units;
    Matrix exact_hessian; // before it was made positive definite
    bool raised;          // whether that changed it
};

// Parameter i may move by radius x scale[i].
struct Region {
    Vector scale{};
    double radius = 0;
};

Matrix in_units(Matrix hessian, const Vector& units) {
    for (std::size_t i = 0; i < most_parameters; ++i) {
        for (std::size_t j = 0; j < most_parameters; ++j) {
            hessian[i][j] *= units[i] * units[j];
        }
    }
    return hessian;
}

// The parameters at a bound that the gradient pushes them against, and those whose bounds meet.
// Where the objective falls steeply beyond a bound, its curvature there says nothing about how the
// others should move.
HeldParameters held_at(const TrustRegionProblem& problem, const Vector& point,
                       const Vector& gradient) {
    HeldParameters held{};
    for (std::size_t i = 0; i < problem.size; ++i) {
        held[i] = problem.bounds.lower[i] == problem.bounds.upper[i] ||
                  (point[i] <= problem.bounds.lower[i] && gradient[i] > 0) ||
                  (point[i] >= problem.bounds.upper[i] && gradient[i] < 0);
    }
    return held;
}

Iterate evaluate(const TrustRegionProblem& problem, const Vector& point) {
    const Expansion exact = problem.objective(point);
    const Vector units = problem.units(point);
    const HeldParameters held = held_at(problem, point, exact.gradient);
    const Matrix scaled = in_units(exact.hessian, units);
    const Matrix convex = positive_definite_over_free(scaled, problem.size, held);
    bool raised = false;
    for (std::size_t i = 0; i < problem.size; ++i) {
        for (std::size_t j = 0; j < problem.size; ++j) {
            raised = raised || (!held[i] && !held[j] && convex[i][j] != scaled[i][j]);
        }
    }
    return {point, exact.value,   exact.gradient, held, in_units(convex, divided({1, 1, 1}, units)),
            units, exact.hessian, raised};
}

// Newton's step in the parameters that are not held, by the exact Hessian. Nothing if that is not
// positive definite there, for then the point is no minimum. A parameter that the objective does
// not depend on there, with neither slope nor curvature, takes no step.
std::optional<Vector> exact_newton_step(const TrustRegionProblem& problem, const Iterate& at) {
    HeldParameters fixed = at.held;
    for (std::size_t i = 0; i < problem.size; ++i) {
        fixed[i] =
            fixed[i] || (at.gradient[i] == 0 &&
                         std::ranges::all_of(at.exact_hessian[i], [](double h) { return h == 0; }));
    }
    return solve_over_free_parameters(at.exact_hessian, at.gradient, problem.size, fixed);
}

// The scales are the standard errors at the start, and the radius allows half of Newton's step in
// the parameters that are free to move.
std::optional<Region> initial_region(const Iterate& start, std::size_t size) {
    const auto factor = cholesky_factor(start.hessian, size);
    if (!factor || !std::isfinite(start.value)) {
        return std::nullopt;
    }

    const Vector newton = cholesky_solve(*factor, size, start.gradient);
    Region region;
    for (std::size_t i = 0; i < size; ++i) {
        Vector unit{};
        unit[i] = 1;
        region.scale[i] = std::sqrt(cholesky_solve(*factor, size, unit)[i]);
        if (!start.held[i]) {
            region.radius = std::max(region.radius, 0.5 * std::abs(newton[i]) / region.scale[i]);
        }
    }
    return is_finite(region.scale) ? std::optional(region) : std::nullopt;
}

// A start within a short step of a bound is moved onto it, where the search would hold it.
Vector start_point(const TrustRegionProblem& problem, const Vector& start) {
    Vector point = clamp_into(problem.bounds, start);
    if (problem.convergence != ConvergenceTest::free_parameters) {
        return point;
    }
    const Vector units = problem.units(point);
    for (std::size_t i = 0; i < problem.size; ++i) {
        for (const double bound : {problem.bounds.lower[i], problem.bounds.upper[i]}) {
            if (std::abs(point[i] - bound) < problem.step_tolerance * units[i]) {
                point[i] = bound;
            }
        }
    }
    return point;
}

Box trial_box(const Box& bounds, const Region& region, const Vector& centre) {
    Box box;
    for (std::size_t i = 0; i < most_parameters; ++i) {
        const double reach = region.radius * region.scale[i];
        box.lower[i] = std::max(bounds.lower[i], centre[i] - reach);
        box.upper[i] = std::min(bounds.upper[i], centre[i] + reach);
    }
    return box;
}

// The radius, or less if some parameter moved but did not go as far as it might.
double radius_used(const Region& region, const Vector& step) {
    double used = region.radius;
    for (std::size_t i = 0; i < most_parameters; ++i) {
        if (step[i] != 0 && std::abs(step[i]) < region.scale[i] * used) {
            used = std::abs(step[i]) / region.scale[i];
        }
    }
    return used;
}

// Where, as a share of a failed step, the parabola with its slope and its rise has its minimum.
double interpolated_share(double slope, double rise) {
    const double share = -slope / (2 * (rise - slope));
    return share > 0.1F ? std::min(share, 0.5) : 0.1F;
}

bool is_short(const TrustRegionProblem& problem, const Iterate& at, const Vector& step) {
    return norm(divided(step, at.units)) < problem.step_tolerance;
}

std::optional<Vector> newton_step(const TrustRegionProblem& problem, const Iterate& at) {
    const auto point =
        bounded_step(at.gradient, at.hessian, problem.size, problem.bounds, at.point);
    return point ? std::optional(difference(*point, at.point)) : std::nullopt;
}

bool newton_step_is_short(const TrustRegionProblem& problem, const Iterate& at) {
    const auto step = newton_step(problem, at);
    return step && is_short(problem, at, *step);
}

// A step may be short only because the region has shrunk, far from the minimum. So the step that
// would have been taken without the region must be short too. Where the Hessian had to be raised,
// that step may be short only because it was raised, so the one by the exact Hessian must be short
// as well.
bool step_is_negligible(const TrustRegionProblem& problem, const Iterate& from,
                        const Iterate& next) {
    if (!is_short(problem, from, difference(next.point, from.point)) ||
        !newton_step_is_short(problem, from)) {
        return false;
    }
    if (!from.raised) {
        return true;
    }
    const auto exact = exact_newton_step(problem, from);
    return exact && is_short(problem, from, *exact);
}

bool gradient_is_negligible(const TrustRegionProblem& problem, const Iterate& at) {
    Vector gradient = multiplied(at.gradient, at.units);
    if (problem.convergence == ConvergenceTest::free_parameters) {
        for (std::size_t i = 0; i < most_parameters; ++i) {
            gradient[i] = at.held[i] ? 0 : gradient[i];
        }
    }
    return norm(gradient) < problem.gradient_tolerance;
}

bool gains_nothing(const Iterate& at, const Vector& step) {
    return std::abs(dot(step, at.gradient)) < rounding_noise * std::abs(at.value);
}

// Whether Newton's step from `at` is short or gains no more than rounding, by the Hessian as
// raised and, where it had to be raised, by the exact one as well: on a slope that curves down,
// the raised Hessian makes any step look short.
bool newton_step_is_negligible(const TrustRegionProblem& problem, const Iterate& at) {
    const auto negligible = [&](const std::optional<Vector>& step) {
        return step && (is_short(problem, at, *step) || gains_nothing(at, *step));
    };
    return negligible(newton_step(problem, at)) &&
           (!at.raised || negligible(exact_newton_step(problem, at)));
}

// Whether the step that the search would take next from `at` would lower the objective by less
// than the problem's tolerance, or by no more than rounding, however short that step is.
bool next_step_gains_little(const TrustRegionProblem& problem, const Iterate& at) {
    const auto step = newton_step(problem, at);
    return step &&
           (std::abs(dot(*step, at.gradient)) < problem.gain_tolerance || gains_nothing(at, *step));
}

// The search stops at `from`, before its step to `next`. The test over the free parameters judges
// that point, and since a small gradient on a flat slope says little of how far the minimum is,
// Newton's step from there must be negligible too; after a short step, it must also gain little.
// The test over every parameter judges the gradient at `next`.
bool has_converged(const TrustRegionProblem& problem, const Iterate& from, const Iterate& next) {
    if (problem.convergence == ConvergenceTest::every_parameter) {
        return step_is_negligible(problem, from, next) || gradient_is_negligible(problem, next);
    }
    return (step_is_negligible(problem, from, next) && next_step_gains_little(problem, from)) ||
           (gradient_is_negligible(problem, from) && newton_step_is_negligible(problem, from));
}

// Where no step can change the objective beyond rounding, the search has gone as far as it can.
// Over the free parameters that is a success only where Newton's step could gain nothing either;
// elsewhere the region has collapsed short of the minimum.
ResultFlag stop_in_rounding_noise(const TrustRegionProblem& problem, const Iterate& at) {
    if (problem.convergence == ConvergenceTest::every_parameter ||
        newton_step_is_negligible(problem, at)) {
        return ResultFlag::success;
    }
    return ResultFlag::trust_region_failed;
}

// Shrinks the region until a step within it lowers the objective enough. Without such a step,
// the flag that ends the search.
std::variant<Iterate, ResultFlag> descend(const TrustRegionProblem& problem, const Iterate& from,
                                          Region& region) {
    for (int trial = 1; trial <= most_trials; ++trial) {
        const Box box = trial_box(problem.bounds, region, from.point);
        const auto point = bounded_step(from.gradient, from.hessian, problem.size, box, from.point);
        if (!point) {
            break;
        }

        const Iterate next = evaluate(problem, *point);
        const Vector step = difference(next.point, from.point);
        const double slope = dot(step, from.gradient);
        if (std::isfinite(next.value) && next.value <= from.value + sufficient_decrease * slope) {
            return next;
        }
        if (trial == 1 && std::abs(slope) < rounding_noise * std::abs(from.value)) {
            return stop_in_rounding_noise(problem, from);
        }

        const double used = radius_used(region, step);
        if (trial == 1 && used < region.radius) {
            region.radius = 0.9F * used;
        } else {
            region.radius *= interpolated_share(slope, next.value - from.value);
        }
    }
    return ResultFlag::trust_region_failed;
}

// The region grows when the quadratic model foretold the objective well, and shrinks when not.
double radius_factor(const Iterate& from, const Iterate& next) {
    const Vector step = difference(next.point, from.point);
    const double foretold =
        from.value + dot(step, from.gradient) + dot(step, product(from.hessian, step)) / 2;
    const double error = std::abs(foretold - next.value);
    if (error <= 0.1F * std::abs(next.value)) {
        return 2;
    }
    return error >= 0.75 * std::abs(next.value) ? 0.5 : 1;
}

// The direction of least curvature over the free parameters, in their units, by inverse iteration
// with the Hessian as raised, which has the same eigenvectors as the exact one.
std::optional<Vector> flattest_direction(const TrustRegionProblem& problem, const Iterate& at) {
    const Matrix raised = in_units(at.hessian, at.units);
    Vector direction{};
    for (std::size_t i = 0; i < problem.size; ++i) {
        direction[i] = at.held[i] ? 0 : 1;
    }
    for (int round = 0; round < flattest_rounds; ++round) {
        const auto next = solve_over_free_parameters(raised, direction, problem.size, at.held);
        const double length = next ? norm(*next) : 0;
        if (!(length > 0) || !std::isfinite(length)) {
            return std::nullopt;
        }
        direction = divided(*next, {length, length, length});
    }
    return direction;
}

// Whether a point along the direction (in units), from a short step out to the bounds, is lower
// beyond rounding. At most 2 x `most_probes` evaluations.
bool lower_along(const TrustRegionProblem& problem, const Iterate& at, const Vector& direction) {
    for (const double sign : {1.0, -1.0}) {
        double reach = problem.step_tolerance;
        for (int probe = 0; probe < most_probes; ++probe, reach *= 4) {
            Vector point = at.point;
            for (std::size_t i = 0; i < problem.size; ++i) {
                point[i] += sign * reach * direction[i] * at.units[i];
            }
            const Vector inside = clamp_into(problem.bounds, point);
            const double value = problem.objective(inside).value;
            if (std::isfinite(value) && value < at.value - rounding_noise * std::abs(at.value)) {
                return true;
            }
            if (inside != point) {
                break;
            }
        }
    }
    return false;
}

// Where the exact Hessian is not positive definite only because its curvature along a ridge is lost
// in rounding, as where -ln L is in the millions, Newton's step by it says nothing: the point is a
// minimum if Newton's step by the raised Hessian gains nothing and no point along the ridge is
// lower.
bool at_the_bottom_of_a_ridge(const TrustRegionProblem& problem, const Iterate& at) {
    if (!at.raised || exact_newton_step(problem, at)) {
        return false;
    }
    const auto step = newton_step(problem, at);
    if (!step || !is_short(problem, at, *step)) {
        return false;
    }
    Matrix free_block = in_units(at.exact_hessian, at.units);
    for (std::size_t i = 0; i < problem.size; ++i) {
        for (std::size_t j = 0; j < problem.size; ++j) {
            free_block[i][j] = at.held[i] || at.held[j] ? 0 : free_block[i][j];
        }
    }
    const auto eigenvalues = symmetric_eigen(free_block, problem.size);
    if (!eigenvalues) {
        return false;
    }
    const double largest = std::abs((*eigenvalues)[problem.size - 1]);
    if ((*eigenvalues)[0] < -rounding_noise * largest) {
        return false;
    }
    const auto ridge = flattest_direction(problem, at);
    return ridge && !lower_along(problem, at, *ridge);
}

} // namespace

Expansion in_coordinates(const Expansion& at, const Vector& slope, const Vector& curvature) {
    Expansion result{.value = at.value};
    for (std::size_t i = 0; i < most_parameters; ++i) {
        result.gradient[i] = at.gradient[i] * slope[i];
        for (std::size_t j = 0; j < most_parameters; ++j) {
            result.hessian[i][j] = at.hessian[i][j] * slope[i] * slope[j];
        }
        result.hessian[i][i] += at.gradient[i] * curvature[i];
    }
    return result;
}

Standing standing_at(const TrustRegionProblem& problem, const Vector& point) {
    TrustRegionProblem over_free = problem;
    over_free.convergence = ConvergenceTest::free_parameters;
    const Iterate at = evaluate(over_free, point);
    return {.held = at.held,
            .at_a_minimum = std::isfinite(at.value) && gradient_is_negligible(over_free, at) &&
                            (newton_step_is_negligible(over_free, at) ||
                             at_the_bottom_of_a_ridge(over_free, at)),
            .value = at.value,
            .gradient = at.gradient};
}

bool TrustRegionResult::ends_on_a_bound() const {
    return std::ranges::any_of(held, [](bool is_held) { return is_held; });
}

TrustRegionResult trust_region_minimum(const TrustRegionProblem& problem, const Vector& start) {
    Iterate current = evaluate(problem, start_point(problem, start));
    int iterations = 1;
    const auto stop = [&](ResultFlag flag) {
        return TrustRegionResult{flag, current.point, current.value, iterations, current.held};
    };

    auto region = initial_region(current, problem.size);
    if (!region) {
        return stop(ResultFlag::trust_region_failed);
    }
    while (true) {
        const auto outcome = descend(problem, current, *region);
        if (const auto* flag = std::get_if<ResultFlag>(&outcome)) {
            return stop(*flag);
        }
        const auto& next = std::get<Iterate>(outcome);
        if (++iterations > problem.max_iterations) {
            return stop(ResultFlag::iteration_limit);
        }
        if (has_converged(problem, current, next)) {
            return stop(ResultFlag::success);
        }
        region->radius *= radius_factor(current, next);
        current = next;
    }
}

} // namespace models
