// The delayed S-shaped model (Yamada, Ohba and Osaki 1983): detection speeds up while the testers
// learn, then slows. The failures expected by time t are a (1 - (1 + b t) e^(-b t)).
#pragma once

#include "models/counts/interval_process.h"

namespace models {

using SshEstimate = IntervalEstimate;

// Maximum likelihood.
SshEstimate ssh_estimate(const IntervalData& data);

// The failures expected in an interval of this `length` that begins at `start`: for the next
// interval, the last of the data's ends.
double ssh_predict_interval(double a, double b, double start, double length);

// The probability of no failure in that interval.
double ssh_predict_reliability(double a, double b, double start, double length);

std::vector<double> ssh_predict_fitted(const SshEstimate& estimate, Series ends);

// Judges the estimate from the first `fitted` intervals by the one after them.
Forecast ssh_forecast(const SshEstimate& estimate, const IntervalData& data, std::size_t fitted);

Forecasts ssh_applicability_run(const IntervalData& data, PrefixRange range);

// The equation whose root is the estimate of b.
double ssh_likelihood_equation(double b, const IntervalData& data);

// What its roots are judged by: -ln L, less a constant, with a at its best for b.
double ssh_minus_log_likelihood(double b, const IntervalData& data);

} // namespace models
