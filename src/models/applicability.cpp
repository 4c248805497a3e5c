/*
 * Turns forecasts for growing prefixes into one of four statistics of how well a model predicted.
 * forecast_prefixes asks its callback for one prefix after another and stops after the first
 * failure; the callback can use judge_next to check the next observation and the judgement of it.
 * applicability_analysis then splits off the failed forecast, notes its flag and the number of
 * fits in an Outputs, and passes the forecasts before it to the chosen analysis, which completes
 * that same Outputs.
 */
#include "models/applicability.h"

#include "models/goodness_of_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace models {
namespace {

using Outputs = ApplicabilityRunOutputs;

// Each analysis is given the forecasts before the first failure, and outputs that already tell of
// that failure.

void analyse_accuracy(std::span<const Forecast> forecasts, Outputs& outputs) {
    for (const Forecast& forecast : forecasts) {
        outputs.values.push_back(forecast.accuracy);
    }
    outputs.statistic = sum(outputs.values);
}

// If the forecasts are right, their u values are uniform on [0, 1].
void analyse_bias(std::span<const Forecast> forecasts, Outputs& outputs) {
    for (const Forecast& forecast : forecasts) {
        outputs.values.push_back(forecast.u);
    }
    if (outputs.flag != ResultFlag::success) {
        return;
    }
    // Copied first, because the sort destroys the time order.
    outputs.u_in_time_order = outputs.values;
    std::ranges::sort(outputs.values);
    outputs.statistic = kolmogorov_distance(outputs.values);
}

void analyse_noise(std::span<const Forecast> forecasts, Outputs& outputs) {
    if (std::ranges::find(forecasts, infinity, &Forecast::median) != forecasts.end()) {
        outputs.statistic = infinity;
        return;
    }
    // Medians of 10, 12 and 9 give 2/10 + 3/12 = 0.45. A single forecast has no predecessor and
    // leaves the statistic at 0.
    for (std::size_t i = 1; i < forecasts.size(); ++i) {
        const double previous = forecasts[i - 1].median;
        outputs.statistic += std::abs(forecasts[i].median - previous) / previous;
    }
}

// If the forecasts are right, the y = -ln(1 - u) are the gaps of a Poisson process without trend.
void analyse_trend(std::span<const Forecast> forecasts, Outputs& outputs) {
    for (const Forecast& forecast : forecasts) {
        // Here -ln(1 - u) has no finite value, so u itself is stored as the last entry. This
        // forecast comes before any failed one, so its flag and count replace those already set:
        // at the third forecast, fits becomes 3.
        if (forecast.u >= 1) {
            outputs.values.push_back(forecast.u);
            outputs.flag = ResultFlag::u_reached_one;
            outputs.fits = outputs.values.size();
            return;
        }
        outputs.values.push_back(-std::log1p(-forecast.u));
    }
    if (outputs.flag != ResultFlag::success || forecasts.empty()) {
        return;
    }

    const double total = sum(outputs.values);
    if (total == 0) { // every time that was judged is zero
        outputs.flag = ResultFlag::not_appropriate;
        return;
    }
    // Gaps of 1, 2 and 1 become 1, 3 and 4, then 0.25, 0.75 and 1.
    outputs.values = running_sums(outputs.values);
    for (double& value : outputs.values) {
        value /= total;
    }
    outputs.statistic = kolmogorov_distance(outputs.values);
}

} // namespace

Forecast judge_next(ResultFlag fit, Series observations, std::size_t fitted,
                    const std::function<Forecast(double next)>& judge) {
    if (fit != ResultFlag::success) {
        return {.flag = fit};
    }
    // Counting from 0, index `fitted` is the observation after the prefix. The size test must come
    // first, as it guards the access.
    if (fitted >= observations.size() || observations[fitted] < 0) {
        return {.flag = ResultFlag::not_appropriate};
    }

    // An observation that the fit held impossible has an infinite surprise, which is a judgement.
    const Forecast forecast = judge(observations[fitted]);
    const bool impossible = forecast.accuracy == std::numeric_limits<double>::infinity();
    // The median goes unchecked, because infinity is a legal value for it. A forecast that judge
    // itself flagged, with its other fields 0, passes through and keeps its flag.
    if (!all_finite({observations[fitted], forecast.u}) ||
        !(impossible || std::isfinite(forecast.accuracy))) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return forecast;
}

Forecasts forecast_prefixes(PrefixRange range, std::size_t observations,
                            const std::function<Forecast(std::size_t fitted)>& forecast) {
    Forecasts forecasts;
    for (std::size_t fitted = range.start; fitted <= range.end; ++fitted) {
        // The bound is tested before the callback runs, so the callback can count on an
        // observation at index `fitted`.
        forecasts.push_back(fitted < observations ? forecast(fitted)
                                                  : Forecast{.flag = ResultFlag::not_appropriate});
        if (forecasts.back().flag != ResultFlag::success) {
            break;
        }
    }
    return forecasts;
}

ApplicabilityRunOutputs applicability_analysis(std::span<const Forecast> forecasts,
                                               ApplicabilityOption option) {
    const auto failure = std::ranges::find_if(
        forecasts, [](const Forecast& forecast) { return forecast.flag != ResultFlag::success; });
    const std::span<const Forecast> made(forecasts.begin(), failure);

    // If the fifth forecast failed, made holds four and fits ends up as 5.
    Outputs outputs{.fits = made.size()};
    if (failure != forecasts.end()) {
        outputs.flag = failure->flag;
        ++outputs.fits;
    }
    switch (option) {
    case ApplicabilityOption::accuracy:
        analyse_accuracy(made, outputs);
        break;
    case ApplicabilityOption::bias:
        analyse_bias(made, outputs);
        break;
    case ApplicabilityOption::noise:
        analyse_noise(made, outputs);
        break;
    case ApplicabilityOption::trend:
        analyse_trend(made, outputs);
        break;
    }
    return outputs;
}

} // namespace models
