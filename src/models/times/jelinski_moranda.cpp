/*
 * Fits a number of faults N and a shared hazard phi to the times between failures, and turns the
 * fit into intensities, waiting times and forecasts. Both estimation methods reduce to one
 * unknown: a root in N is searched for, with an objective to judge roots by, and phi then follows
 * in closed form. jm_estimate picks the method and derives the other figures; the predictions read
 * its result through hazard_after, which is phi times the faults left.
 */
#include "models/times/jelinski_moranda.h"

#include "models/numerics/root_search.h"
#include "models/times/next_time.h"

#include <cmath>
#include <optional>

namespace models {
namespace {

struct Parameters {
    double total_faults = 0;
    double phi = 0;
};

// The search starts above n, so N is never below the failures seen.
RootSearch find_total(const Equation& equation, const Objective& objective, Series times) {
    // At N = n the hazard after the last failure would be 0 and the mean time to the next one
    // infinite, so the margin keeps N - n above 0. For 10 times the search begins near 10.001.
    const double least = static_cast<double>(times.size()) + 0.001F;
    return find_root(equation, objective, widening(least, 2 * least, 2));
}

// The number of faults already removed, averaged over the time of the test.
double mean_removed(Series times) {
    const double total_time = sum(times);
    double removed = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Times 1, 2, 3 give (0 + 2 + 6) / 6 = 4/3. The mean cannot exceed n - 1, so N - c stays
        // positive for every N the search tries.
        removed += static_cast<double>(i) * (times[i] / total_time);
    }
    return removed;
}

// At the maximum sum 1 / (N - i) = n / (N - c), i = 0 .. n - 1, where c is the mean removed.
double likelihood_equation(double total, std::size_t failures, double removed) {
    const int n = static_cast<int>(failures);
    double reciprocals = 0;
    for (int i = 0; i < n; ++i) {
        reciprocals += 1 / (total - i);
    }
    // This is minus the derivative in N of the -ln L below, so it falls through 0 at a minimum,
    // whereas squares_equation rises through 0 at one.
    return reciprocals - n / (total - removed);
}

// With phi = n / ((N - c) sum x) at its best, -ln L = n ln(N - c) - sum ln(N - i), plus
// n - n ln(n / sum x).
ObjectiveValue minus_log_likelihood(double total, std::size_t failures, double removed) {
    const auto n = static_cast<double>(failures);
    const double hazards = n * std::log(total - removed);
    // The two lgamma terms give sum ln(N - i) without a loop: for N = 5 and n = 3, ln 5! - ln 2! =
    // ln 60 = ln(5 * 4 * 3).
    const double all = std::lgamma(total + 1);
    const double left = std::lgamma(total - n + 1);
    // The second member adds up the sizes of the terms. For large N they nearly cancel, and their
    // size then tells how much rounding the small difference can carry.
    return {hazards - (all - left), std::abs(hazards) + std::abs(all) + std::abs(left)};
}

std::optional<Parameters> maximum_likelihood(Series times) {
    const std::size_t n = times.size();
    const double removed = mean_removed(times);
    const auto root =
        find_total([&](double total) { return likelihood_equation(total, n, removed); },
                   [&](double total) { return minus_log_likelihood(total, n, removed); }, times);
    if (!root.found()) {
        return std::nullopt;
    }
    const double total = root.root.x;
    // (N - c) sum x equals sum (N - i) x. For times 1, 2, 3 and N = 5 both are 22, so phi is 3 /
    // 22.
    return Parameters{total, static_cast<double>(n) / ((total - removed) * sum(times))};
}

// Sums over the times x, with r the reciprocal of the faults that were left during each.
struct SquareSums {
    double x_r = 0;
    double x_r2 = 0;
    double r2 = 0;
    double r3 = 0;
};

// Needs N above n - 1, or the last reciprocal divides by 0 or turns negative.
SquareSums square_sums(Series times, double total_faults) {
    SquareSums sums;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double r = 1 / (total_faults - static_cast<double>(i));
        sums.x_r += times[i] * r;
        sums.x_r2 += times[i] * r * r;
        sums.r2 += r * r;
        sums.r3 += r * r * r;
    }
    return sums;
}

// Has the sign of the derivative in N of the least sum of squares, sum x^2 - x_r^2 / r2, as long
// as x_r is positive.
double squares_equation(Series times, double total) {
    const SquareSums sums = square_sums(times, total);
    return sums.x_r2 * sums.r2 - sums.x_r * sums.r3;
}

// The means are m r, with m at its best for N. Pass the times in units of the largest.
double sum_of_squares(Series times, double total) {
    const SquareSums sums = square_sums(times, total);
    const double scale = sums.x_r / sums.r2;
    double squares = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double error = times[i] - scale / (total - static_cast<double>(i));
        squares += error * error;
    }
    return squares;
}

// The equation may take the times as given, since their unit scales it without moving its roots.
// The objective squares them, hence the scaled copy.
std::optional<Parameters> least_squares(Series times) {
    const std::vector<double> scaled = in_units_of_largest(times);
    const auto root =
        find_total([&](double total) { return squares_equation(times, total); },
                   [&](double total) { return sum_of_squares(scaled, total); }, times);
    if (!root.found()) {
        return std::nullopt;
    }
    // Taken from the unscaled times, so that phi, the reciprocal of the best m, comes out per unit
    // of the caller's time.
    const SquareSums sums = square_sums(times, root.root.x);
    return Parameters{root.root.x, sums.r2 / sums.x_r};
}

double hazard_after(const JmEstimate& estimate, std::size_t failures) {
    return estimate.phi * (estimate.total_faults - static_cast<double>(failures));
}

} // namespace

double jm_equation(ModelEstimationMethod method, Series times, double total_faults) {
    return method == ModelEstimationMethod::maximum_likelihood
               ? likelihood_equation(total_faults, times.size(), mean_removed(times))
               : squares_equation(times, total_faults);
}

// For least squares the value is in units of the largest time squared, so it compares values of N
// for one series but not different series.
double jm_objective(ModelEstimationMethod method, Series times, double total_faults) {
    return method == ModelEstimationMethod::maximum_likelihood
               ? minus_log_likelihood(total_faults, times.size(), mean_removed(times)).value
               : sum_of_squares(in_units_of_largest(times), total_faults);
}

JmEstimate jm_estimate(ModelEstimationMethod method, Series times) {
    if (!can_be_fitted(times)) {
        return {.flag = ResultFlag::not_appropriate};
    }
    const auto fit = method == ModelEstimationMethod::maximum_likelihood ? maximum_likelihood(times)
                                                                         : least_squares(times);
    if (!fit) {
        return {.flag = ResultFlag::not_appropriate};
    }

    const double remaining = fit->total_faults - static_cast<double>(times.size());
    const JmEstimate estimate{.phi = fit->phi,
                              .initial_intensity = fit->phi * fit->total_faults,
                              .current_intensity = fit->phi * remaining,
                              .total_faults = fit->total_faults,
                              .remaining_faults = remaining,
                              .mtbnf = 1 / (fit->phi * remaining)};
    // Extreme times can overflow the initial intensity, or underflow phi times the remaining
    // faults to 0 and make mtbnf infinite. The current intensity needs no test, being below the
    // initial one.
    if (!all_finite({estimate.initial_intensity, estimate.mtbnf})) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return estimate;
}

// Adds the mean waits one failure at a time. With phi = 0.01, N = 12 and 10 observed, two more
// take 1 / 0.02 + 1 / 0.01 = 150; a third finds no hazard left and gives infinity.
double jm_predict_time(const JmEstimate& estimate, std::size_t observed, int further) {
    double time = 0;
    for (int i = 0; i < further; ++i) {
        const double hazard = hazard_after(estimate, observed + i);
        if (hazard <= 0) {
            return infinity;
        }
        time += 1 / hazard;
    }
    return time;
}

FittedTimes jm_predict_fitted(const JmEstimate& estimate, Series times) {
    // The index i counts from 0 and so equals the failures before that time.
    return fit_exponential_times(times, [&](std::size_t i) { return hazard_after(estimate, i); });
}

Forecast jm_forecast(const JmEstimate& estimate, Series times, std::size_t fitted) {
    return judge_next(estimate.flag, times, fitted, [&](double next) {
        return exponential_time(hazard_after(estimate, fitted), next);
    });
}

Forecasts jm_applicability_run(Series times, PrefixRange range) {
    // Each prefix is fitted anew from its own times alone, so the time being forecast has no part
    // in its estimate.
    return forecast_prefixes(range, times.size(), [&](std::size_t fitted) {
        const auto method = ModelEstimationMethod::maximum_likelihood;
        return jm_forecast(jm_estimate(method, times.first(fitted)), times, fitted);
    });
}

} // namespace models
