// The Jelinski-Moranda model (1972): each of N faults adds the same hazard phi until it is found,
// so the i-th time between failures is exponential with rate phi (N - i + 1).
#pragma once

#include "models/applicability.h"
#include "models/goodness_of_fit.h"

namespace models {

// All 0 when the fit fails.
struct JmEstimate {
    ResultFlag flag = ResultFlag::success;
    double phi = 0;
    double initial_intensity = 0;
    double current_intensity = 0;
    double total_faults = 0; // N
    double remaining_faults = 0;
    double mtbnf = 0; // the mean time before the next failure
};

JmEstimate jm_estimate(ModelEstimationMethod method, Series times);

// The mean time from the last of the `observed` failures to the last of `further` more;
// `infinity` if the faults run out before that.
double jm_predict_time(const JmEstimate& estimate, std::size_t observed, int further);

FittedTimes jm_predict_fitted(const JmEstimate& estimate, Series times);

// Judges the estimate from the first `fitted` times by the one after them.
Forecast jm_forecast(const JmEstimate& estimate, Series times, std::size_t fitted);

Forecasts jm_applicability_run(Series times, PrefixRange range);

// The equation in N that the estimate solves, and what its roots are judged by: -ln L, less a
// constant, with phi at its best for N; or the least sum of squares for N.
double jm_equation(ModelEstimationMethod method, Series times, double total_faults);
double jm_objective(ModelEstimationMethod method, Series times, double total_faults);

} // namespace models
