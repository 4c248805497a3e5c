/*
 * Small stateless helpers for validating data, accumulating and rescaling series, bounding
 * estimates and comparing a fit with its limit.
 */
#include "models/estimation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace models {

// With value 10 and variance 100 the half width is about 19.5, so the default limits cut the lower
// bound from -9.5 to 0 and leave the upper at 29.5.
Bounded with_bounds(double value, double variance, double least, double most) {
    const double half_width = bound_factor * std::sqrt(variance);
    return {.value = value,
            .lower = std::max(value - half_width, least),
            .upper = std::min(value + half_width, most)};
}

// A NaN or infinite element makes the total non-finite, so testing the total covers every element.
// Negative ones need their own test, as others can outweigh them.
bool can_be_fitted(Series observations) {
    const double total = sum(observations);
    return observations.size() >= 2 && std::isfinite(total) && total > 0 &&
           std::ranges::none_of(observations, [](double value) { return value < 0; });
}

bool all_positive(Series values) {
    return std::ranges::all_of(values,
                               [](double value) { return std::isfinite(value) && value > 0; });
}

bool all_finite(std::initializer_list<double> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

double sum(Series values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

std::vector<double> running_sums(Series values) {
    std::vector<double> sums(values.size());
    std::partial_sum(values.begin(), values.end(), sums.begin());
    return sums;
}

std::vector<double> in_units_of_largest(Series values) {
    // An empty series has no largest element to dereference.
    const double largest = values.empty() ? 1 : *std::ranges::max_element(values);
    std::vector<double> scaled(values.begin(), values.end());
    for (double& value : scaled) {
        value /= largest;
    }
    return scaled;
}

std::vector<double> in_power_of_two_unit(Series values, int exponent) {
    std::vector<double> scaled;
    for (const double value : values) {
        scaled.push_back(std::ldexp(value, -exponent));
    }
    return scaled;
}

bool beats_unbounded_total(double fitted, double limit) {
    // With an infinite limit the expression below would be infinity minus infinity, a NaN, and no
    // fit could pass. With a limit of -100, a fit must lie below about -100.0000001.
    if (std::isinf(limit)) {
        return fitted < limit; // any finite fit beats a limit that has no likelihood
    }
    constexpr double rounding = 1e-9; // relative, in -ln L
    return fitted < limit - rounding * std::abs(limit);
}

} // namespace models
