// Musa's basic execution-time model (1975): the intensity falls by the same amount with each of
// nu0 faults. The failures expected by execution time t are nu0 (1 - e^(-b t)).
#pragma once

#include "models/applicability.h"
#include "models/goodness_of_fit.h"

namespace models {

// All 0 when the fit fails. "Current" is the time of the last failure.
struct MbEstimateOutputs {
    ResultFlag flag = ResultFlag::success;
    double current_mtbnf = 0;
    double reliability = 0; // of running as long again as the times add up to, at that MTBNF
    Bounded initial_mtbnf{};
    bool has_mtbnf_bounds = false; // whether the data bound the initial MTBNF
    Bounded total_faults{};        // nu0
    double initial_intensity = 0;  // nu0 b
    double current_intensity = 0;
};

// Maximum likelihood. `failure_free_time` is the testing done since the last failure.
MbEstimateOutputs mb_estimate(Series times, double failure_free_time);

// What more it takes, after `observed` failures, to reach an MTBNF above the current one.
FurtherTesting mb_predict_target(const MbEstimateOutputs& estimate, std::size_t observed,
                                 double desired_mtbnf);

// Each fitted value is the MTBNF at the failure before it.
FittedTimes mb_predict_fitted(const MbEstimateOutputs& estimate, Series times);

// Judges the estimate from the first `fitted` times by the one after them.
Forecast mb_forecast(const MbEstimateOutputs& estimate, Series times, std::size_t fitted);

Forecasts mb_applicability_run(Series times, PrefixRange range);

} // namespace models
