// The three distributions that the time models give to the time before the next failure, each
// judged by the `time` observed.
#pragma once

#include "models/applicability.h"
#include "models/goodness_of_fit.h"

namespace models {

// The hazard stays at `rate` until the failure comes.
Forecast exponential_time(double rate, double time);

// The fit of a model in which all times are like that, given the hazard after so many failures.
FittedTimes fit_exponential_times(Series times,
                                  const std::function<double(std::size_t)>& hazard_after);

// The hazard falls as shape / (scale + t).
Forecast pareto_time(double shape, double scale, double time);

// Of `total` faults, each with the hazard `rate`, those that `elapsed` testing has not found
// remain. There may be none, so the failure may never come.
Forecast remaining_faults_time(double total, double rate, double elapsed, double time);

} // namespace models
