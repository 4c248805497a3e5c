// How well would a model have predicted these data? It is fitted to growing prefixes, and each fit
// is judged by the observation that follows its prefix.
//
// One `Forecast` for each prefix holds all that the four analyses need:
//
//     const Forecasts forecasts = geo_applicability_run(times, {.start = 26, .end = 33});
//     const auto bias = applicability_analysis(forecasts, ApplicabilityOption::bias);
//
// A caller that fits the prefixes itself collects `geo_forecast(estimate, times, fitted)` instead.
#pragma once

#include "models/estimation.h"

#include <functional>

namespace models {

// What the maximum-likelihood fit of one prefix made of the next observation.
struct Forecast {
    // The fit's flag, or `not_appropriate` for an invalid next observation. Unless it is
    // `success` the other fields are 0.
    ResultFlag flag = ResultFlag::success;
    double accuracy = 0; // -ln of the density or probability that it gave to what happened
    double u = 0;        // time models: its distribution function at the time observed
    double median = 0;   // time models: the median it predicted; `infinity` if there is none
};

using Forecasts = std::vector<Forecast>;

// Has `judge` weigh the observation after the first `fitted`, provided that the fit succeeded and
// that there is a valid one. A judgement that is undefined fails as `not_appropriate`; an
// accuracy of +infinity, an observation that the fit held impossible, is kept.
Forecast judge_next(ResultFlag fit, Series observations, std::size_t fitted,
                    const std::function<Forecast(double next)>& judge);

// The lengths of the first and last prefix. The data must hold `end` + 1 observations.
struct PrefixRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

// One forecast for each prefix, up to and including the first that fails. A prefix that none of
// the `observations` follows fails as `not_appropriate`.
Forecasts forecast_prefixes(PrefixRange range, std::size_t observations,
                            const std::function<Forecast(std::size_t fitted)>& forecast);

// The count models offer accuracy only.
enum class ApplicabilityOption {
    accuracy = 1, // -ln of the prequential likelihood
    bias = 2,     // the Kolmogorov distance of the u-plot
    noise = 3,    // the summed relative changes of the median; `infinity` if one is missing
    trend = 4,    // the Kolmogorov distance of the y-plot
};

struct ApplicabilityRunOutputs {
    // After a failure: accuracy and noise so far; 0 for bias and trend.
    double statistic = 0;
    ResultFlag flag = ResultFlag::success;
    std::size_t fits = 0; // the failing one included
    // Accuracy: each fit's term. Bias: the u values, ascending. Trend: the normalised cumulative y
    // values. Noise: none. After a failure: the terms, u values or y values so far, in time order.
    std::vector<double> values;
    std::vector<double> u_in_time_order; // a complete bias analysis only
};

// One analysis of the forecasts of successive prefixes. It stops at the first that failed.
ApplicabilityRunOutputs applicability_analysis(std::span<const Forecast> forecasts,
                                               ApplicabilityOption option);

} // namespace models
