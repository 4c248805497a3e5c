#include "models/times/geometric.h"

#include "models/numerics/root_search.h"
#include "models/times/next_time.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

// The sum of the terms k^j v(j), j = 0, 1, ..., and the mean of j under those weights.
struct Discounted {
    double total = 0;
    double mean_index = 0;
    double log_total = 0; // which stays finite where the total itself would underflow
};

// By Horner's rule. Leading zeros are factored out, or a long run of them would leave 0 / 0.
Discounted discount(Series values, double k) {
    const auto first = std::ranges::find_if(values, [](double value) { return value != 0; });
    const auto zeros = static_cast<std::size_t>(first - values.begin());
    double total = 0;
    double moment = 0;
    for (std::size_t j = values.size(); j-- > zeros;) {
        moment = k * (moment + total);
        total = k * total + values[j];
    }
    const auto leading = static_cast<double>(zeros);
    return {.total = total * std::pow(k, zeros),
            .mean_index = leading + moment / total,
            .log_total = std::log(total) + leading * std::log(k)};
}

// The series as the least-squares fit sees it: counted back from the last time, so that the means
// shrink as k^j instead of growing as k^-i, which overflows on a long series.
std::vector<double> latest_first(Series times) {
    return {times.rbegin(), times.rend()};
}

// At the maximum the times, each scaled by its hazard, balance about the middle of the series.
// With D = n / sum k^i x(i) at its best, -ln L = n ln(sum k^i x(i)) - ln k sum i, plus n - n ln n.
Evaluation likelihood(Series times, double k) {
    const Discounted discounted = discount(times, k);
    const auto n = static_cast<double>(times.size());
    const double spread = n * discounted.log_total;
    const double decline = n * (n - 1) / 2 * std::log(k);
    return {.equation = discounted.mean_index - (n - 1) / 2,
            .objective = {spread - decline, std::abs(spread) + std::abs(decline)}};
}

// At the minimum, time x mean and mean^2 balance about the same j. `ones` are as many as the times.
double squares_equation(Series latest_first, Series ones, double k) {
    return discount(ones, k * k).mean_index - discount(latest_first, k).mean_index;
}

// The means are m k^j, with m at its best for k. Pass the times in units of the largest.
double sum_of_squares(Series latest_first, double k) {
    double products = 0;
    double squares = 0;
    double power = 1;
    for (const double time : latest_first) {
        products += time * power;
        squares += power * power;
        power *= k;
    }
    const double scale = products / squares;
    double residuals = 0;
    power = 1;
    for (const double time : latest_first) {
        residuals += (time - scale * power) * (time - scale * power);
        power *= k;
    }
    return residuals;
}

Brackets k_range() {
    return widening(0.999F, 0.4995F, 0.5);
}

GeoEstimate point_estimate(double k, double hazard, double n) {
    const double decline = std::pow(k, n);
    return {.k = {k},
            .hazard = {hazard},
            .mtbnf = {1 / (hazard * decline)},
            .purification = {1 - decline}};
}

// The variances of k and D are not the asymptotic ones; docs/models.md has the difference.
GeoEstimate bounded(const GeoEstimate& estimate, double n) {
    const double k = estimate.k.value;
    const double hazard = estimate.hazard.value;
    const double mtbnf = estimate.mtbnf.value;
    return {.k = with_bounds(k, (12 * k) * (12 * k) / ((n + 1) * (n - 1) * n), 0, 1),
            .hazard = with_bounds(hazard, 2 * (2 * n - 1) * hazard / ((n + 1) * n)),
            .mtbnf = with_bounds(mtbnf, 2 * (2 * n + 1) * mtbnf * mtbnf / ((n - 1) * n)),
            .purification = with_bounds(estimate.purification.value,
                                        12 * n * std::pow(k, 2 * n) / ((n - 1) * (n + 1)), 0, 1)};
}

GeoEstimate maximum_likelihood(Series times) {
    const auto n = static_cast<double>(times.size());
    const auto k = find_root([&](double x) { return likelihood(times, x).equation; },
                             [&](double x) { return likelihood(times, x).objective; },
                             [&](double x) { return likelihood(times, x); }, k_range());
    if (!k.found()) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return bounded(point_estimate(k.root.x, n / discount(times, k.root.x).total, n), n);
}

GeoEstimate least_squares(Series times) {
    const std::vector<double> reversed = latest_first(times);
    const std::vector<double> scaled = in_units_of_largest(reversed);
    const std::vector<double> ones(times.size(), 1.0);
    const auto root = find_root([&](double k) { return squares_equation(reversed, ones, k); },
                                [&](double k) { return sum_of_squares(scaled, k); }, k_range());
    if (!root.found()) {
        return {.flag = ResultFlag::not_appropriate};
    }

    const auto n = static_cast<double>(times.size());
    const double k = root.root.x;
    const double last_hazard = discount(ones, k * k).total / discount(reversed, k).total;
    return point_estimate(k, last_hazard / std::pow(k, n - 1), n);
}

double hazard_after(const GeoEstimate& estimate, std::size_t failures) {
    return estimate.hazard.value * std::pow(estimate.k.value, failures);
}

} // namespace

double geo_equation(ModelEstimationMethod method, Series times, double k) {
    return method == ModelEstimationMethod::maximum_likelihood
               ? likelihood(times, k).equation
               : squares_equation(latest_first(times), std::vector<double>(times.size(), 1.0), k);
}

double geo_objective(ModelEstimationMethod method, Series times, double k) {
    return method == ModelEstimationMethod::maximum_likelihood
               ? likelihood(times, k).objective.value
               : sum_of_squares(in_units_of_largest(latest_first(times)), k);
}

GeoEstimate geo_estimate(ModelEstimationMethod method, Series times) {
    if (!can_be_fitted(times)) {
        return {.flag = ResultFlag::not_appropriate};
    }
    const GeoEstimate estimate = method == ModelEstimationMethod::maximum_likelihood
                                     ? maximum_likelihood(times)
                                     : least_squares(times);
    if (!all_finite({estimate.hazard.value, estimate.mtbnf.value})) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return estimate;
}

FittedTimes geo_predict(const GeoEstimate& estimate, Series times) {
    return fit_exponential_times(times, [&](std::size_t i) { return hazard_after(estimate, i); });
}

Forecast geo_forecast(const GeoEstimate& estimate, Series times, std::size_t fitted) {
    return judge_next(estimate.flag, times, fitted, [&](double next) {
        return exponential_time(hazard_after(estimate, fitted), next);
    });
}

Forecasts geo_applicability_run(Series times, PrefixRange range) {
    return forecast_prefixes(range, times.size(), [&](std::size_t fitted) {
        const auto method = ModelEstimationMethod::maximum_likelihood;
        return geo_forecast(geo_estimate(method, times.first(fitted)), times, fitted);
    });
}

} // namespace models
