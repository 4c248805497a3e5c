// The Goel-Okumoto non-homogeneous Poisson process (1979) for failure times: the failures expected
// by time t are a (1 - e^(-b t)).
//
// Unlike the other time models it takes cumulative times: `running_sums` of the times between
// failures.
#pragma once

#include "models/applicability.h"
#include "models/goodness_of_fit.h"

namespace models {

// All 0 when the data are not appropriate.
struct NhtbeEstimate {
    ResultFlag flag = ResultFlag::success;
    double b = 0; // the detection rate of each fault
    double a = 0; // the total number of faults
};

// Maximum likelihood.
NhtbeEstimate nhtbe_estimate(Series failure_times);

// The probability of no failure in a `period` that starts at the last failure.
double nhtbe_predict_reliability(const NhtbeEstimate& estimate, Series failure_times,
                                 double period);

// The testing needed after the last failure until a `period` is survived with a `reliability` in
// (0, 1). Negative if that is so already.
double nhtbe_predict_testing_time(const NhtbeEstimate& estimate, Series failure_times,
                                  double period, double reliability);

// The model's time for failure `number`, seen at `time`: number x time / failures expected by
// then.
double nhtbe_failure_time(const NhtbeEstimate& estimate, std::size_t number, double time);

// The fitted values are the differences of those times, so they are times between failures.
FittedTimes nhtbe_predict_fitted(const NhtbeEstimate& estimate, Series failure_times);

// Judges the estimate from the first `fitted` failures by the one after them.
Forecast nhtbe_forecast(const NhtbeEstimate& estimate, Series failure_times, std::size_t fitted);

Forecasts nhtbe_applicability_run(Series failure_times, PrefixRange range);

} // namespace models
