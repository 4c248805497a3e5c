#include "models/numerics/zero_finder.h"

#include <cmath>
#include <optional>

namespace models {
namespace {

constexpr double absolute_tolerance = 1e-10F;

// The step to the zero of the line or parabola through the points, unless it would leave the
// bracket or the steps have not been shrinking fast enough.
std::optional<double> interpolated_step(const ZeroSearch& search, double half_bracket,
                                        double tolerance) {
    const Sample& a = search.previous;
    const Sample& b = search.best;
    const Sample& c = search.contrapoint;
    if (std::abs(search.step_before) < tolerance || std::abs(a.f) <= std::abs(b.f)) {
        return std::nullopt;
    }

    // The step is -p / q, and is judged before dividing because q may be 0.
    const double s = b.f / a.f;
    double p = 2 * half_bracket * s;
    double q = 1 - s;
    if (a.x != c.x) {
        const double t = a.f / c.f;
        const double r = b.f / c.f;
        p = s * (2 * half_bracket * t * (t - r) - (b.x - a.x) * (r - 1));
        q = (t - 1) * (r - 1) * (s - 1);
    }
    if (p > 0) {
        q = -q;
    }
    p = std::abs(p);

    const bool stays_inside = 2 * p < 3 * half_bracket * q - std::abs(tolerance * q);
    const bool converging = p < std::abs(0.5 * search.step_before * q);
    return stays_inside && converging ? std::optional(p / q) : std::nullopt;
}

} // namespace

bool changes_sign(double a, double b) {
    return (a <= 0 && b >= 0) || (a >= 0 && b <= 0);
}

bool zero_finder_step(ZeroSearch& search) {
    if (!changes_sign(search.best.f, search.contrapoint.f)) {
        search = {.previous = search.previous, .best = search.best};
    }
    if (std::abs(search.contrapoint.f) < std::abs(search.best.f)) {
        search.previous = search.best;
        search.best = search.contrapoint;
        search.contrapoint = search.previous;
    }

    const double tolerance =
        2 * machine_epsilon() * std::abs(search.best.x) + absolute_tolerance / 2;
    const double half_bracket = (search.contrapoint.x - search.best.x) / 2;
    if (std::abs(half_bracket) <= tolerance || search.best.f == 0) {
        return true;
    }

    const auto interpolated = interpolated_step(search, half_bracket, tolerance);
    search.step_before = interpolated ? search.step : half_bracket;
    search.step = interpolated.value_or(half_bracket);

    search.previous = search.best;
    search.best.x +=
        std::abs(search.step) > tolerance ? search.step : std::copysign(tolerance, half_bracket);
    return false;
}

} // namespace models
