// The Musa-Okumoto logarithmic Poisson model (1984): faults found early matter most, and there is
// always another. The failures expected by execution time t are beta0 ln(1 + beta1 t).
#pragma once

#include "models/applicability.h"
#include "models/goodness_of_fit.h"

namespace models {

// All 0 when the fit fails.
struct MoEstimate {
    ResultFlag flag = ResultFlag::success;
    double beta0 = 0;
    double beta1 = 0;
    double current_intensity = 0; // at the last failure
    double initial_intensity = 0;
};

// Maximum likelihood. `total_time` is the sum of the times, and any testing since the last
// failure.
MoEstimate mo_estimate(Series times, double total_time);

// The failures expected from the last one until `time`, which counts from the start of testing.
double mo_predict_failures(const MoEstimate& estimate, Series times, double time);

// What more it takes to bring the intensity down to a positive target.
FurtherTesting mo_predict_target(const MoEstimate& estimate, double target_intensity);

// The mean time between the first `observed` failures and the next, as seen from the start of
// testing; `infinity` if beta0 <= 1.
double mo_predict_mean_time(const MoEstimate& estimate, std::size_t observed);

// The fitted values are those means.
FittedTimes mo_predict_fitted(const MoEstimate& estimate, Series times);

// Judges the estimate from the first `fitted` times by the one after them.
Forecast mo_forecast(const MoEstimate& estimate, Series times, std::size_t fitted);

Forecasts mo_applicability_run(Series times, PrefixRange range);

// The likelihood equation in z = beta1 x total time, which has no unit, and what its roots are
// judged by: -ln L with beta0 = n / ln(1 + z) at its best, which is
// n ln(ln(1 + z) / z) + sum ln(1 + z s), plus n ln(total time / n) + n. `shares` are the failure
// times s as shares of the total time.
double mo_likelihood_equation(double z, Series shares);
double mo_minus_log_likelihood(double z, Series shares);

} // namespace models
