/*
 * Reduces the failure times to their count and their mean as a share of the total time, searches
 * for z with these alone, and turns z back into a rate and a total only at the end.
 */
#include "models/times/exponential_growth.h"

#include "models/numerics/special_functions.h"

namespace models {
namespace {

ObjectiveValue minus_log_likelihood(double z, double mean_share, double failures) {
    const double found = std::log(-std::expm1(-z) / z);
    const double timing = z * mean_share;
    // For z > 0 the terms have opposite signs and partly cancel, so their sizes go along: z = 2
    // and a share of 0.4 give -0.839 + 0.8 = -0.039 per failure, from sizes adding to 1.639.
    return {failures * (found + timing), failures * (std::abs(found) + std::abs(timing))};
}

} // namespace

double growth_likelihood_equation(double z, double mean_share) {
    return truncated_mean(z, 1) - mean_share;
}

double growth_minus_log_likelihood(double z, double mean_share, double failures) {
    return minus_log_likelihood(z, mean_share, failures).value;
}

std::optional<ExponentialGrowth> fit_exponential_growth(Series failure_times, double total_time,
                                                        const Brackets& brackets) {
    const auto n = static_cast<double>(failure_times.size());
    const double observed_mean = sum(failure_times) / n / total_time;
    const auto root =
        find_root([&](double z) { return growth_likelihood_equation(z, observed_mean); },
                  [&](double z) { return minus_log_likelihood(z, observed_mean, n); }, brackets);
    // A finite z can still overflow when divided by a tiny total time.
    if (!root.found() || !std::isfinite(root.root.x / total_time)) {
        return std::nullopt;
    }
    const double z = root.root.x;
    // For small z, expm1 keeps the digits that 1 - e^-z would cancel.
    return ExponentialGrowth{.total = n / -std::expm1(-z), .rate = z / total_time};
}

} // namespace models
