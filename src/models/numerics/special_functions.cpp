#include "models/numerics/special_functions.h"

#include <algorithm>

namespace models {
namespace {

// The sum of ln y over the `terms` values y = low + 1/2, low + 3/2, ..., as a function of `low`:
// the integral with the midpoint rule's first correction. From low = 200 on the error is below
// 1e-9.
Curve log_sum_by_integral(double low, double terms) {
    const double high = low + terms;
    const double growth = std::log1p(terms / low);
    const auto change = [&](int power) { return std::pow(high, power) - std::pow(low, power); };
    return {.value = terms * (std::log(high) - 1) + low * growth - change(-1) / 24,
            .slope = growth + change(-2) / 24,
            .curvature = -terms / (low * high) - change(-3) / 12};
}

} // namespace

DecayMoments decay_moments(double z) {
    // Integration by parts links each moment to the next. Upwards that cancels when z is small, so
    // there the second comes from its series and the others follow downwards.
    const double decay = std::exp(-z);
    if (std::abs(z) < 0.1) {
        double series = 1;
        for (int k = 12; k > 3; --k) {
            series = 1 + series * (z / k);
        }
        const double second = decay * series / 3;
        const double first = (z * second + decay) / 2;
        return {z * first + decay, first, second};
    }
    const double zeroth = (1 - decay) / z;
    const double first = (zeroth - decay) / z;
    return {zeroth, first, (2 * first - decay) / z};
}

double truncated_mean(double rate, double length) {
    const DecayMoments moments = decay_moments(rate * length);
    return length * moments.first / moments.zeroth;
}

double truncated_mean_gain(double rate, double shorter, double longer) {
    // Each mean is 1 / rate less length / (e^(rate length) - 1); the difference of these tails has
    // its own digits.
    if (rate * shorter > 1) {
        return shorter / std::expm1(rate * shorter) - longer / std::expm1(rate * longer);
    }
    return truncated_mean(rate, longer) - truncated_mean(rate, shorter);
}

double log_factorial(double count) {
    return count < 1 ? 0 : std::lgamma(std::floor(count) + 1);
}

double poisson_surprise(double mean, double count) {
    return count == 0 ? mean : mean - count * std::log(mean) + log_factorial(count);
}

Curve log_falling_factorial(double x, double count) {
    // Only the smallest factors are taken one by one, so that a huge count costs no more time.
    const double factors = std::floor(count);
    const double smallest = x - factors + 1;
    const int one_by_one = static_cast<int>(std::min(factors, 200.0));

    Curve result;
    if (factors > one_by_one) {
        result = log_sum_by_integral(smallest + one_by_one - 0.5, factors - one_by_one);
    }
    for (int i = 0; i < one_by_one; ++i) {
        const double factor = smallest + i;
        result.value += std::log(factor);
        result.slope += 1 / factor;
        result.curvature -= 1 / (factor * factor);
    }
    return result;
}

} // namespace models
