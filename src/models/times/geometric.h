// The Geometric model (Moranda 1975): the i-th time between failures is exponential with hazard
// D k^(i-1), so every correction removes the same share of what hazard is left.
#pragma once

#include "models/applicability.h"
#include "models/goodness_of_fit.h"

namespace models {

// Bounds come with maximum likelihood only. All 0 when the fit fails.
struct GeoEstimate {
    ResultFlag flag = ResultFlag::success;
    Bounded k{};            // the proportionality constant
    Bounded hazard{};       // D, the hazard of the first failure
    Bounded mtbnf{};        // the mean time before the next failure, 1 / (D k^n)
    Bounded purification{}; // 1 - k^n
};

GeoEstimate geo_estimate(ModelEstimationMethod method, Series times);

FittedTimes geo_predict(const GeoEstimate& estimate, Series times);

// Judges the estimate from the first `fitted` times by the one after them.
Forecast geo_forecast(const GeoEstimate& estimate, Series times, std::size_t fitted);

Forecasts geo_applicability_run(Series times, PrefixRange range);

// The equation in k that the estimate solves, and what its roots are judged by: -ln L, less a
// constant, with D at its best for k; or the least sum of squares for k.
double geo_equation(ModelEstimationMethod method, Series times, double k);
double geo_objective(ModelEstimationMethod method, Series times, double k);

} // namespace models
