// The Goel-Okumoto non-homogeneous Poisson process (1979) for failure counts: the failures expected
// by time t are a (1 - e^(-b t)).
#pragma once

#include "models/counts/interval_process.h"

namespace models {

using NpiEstimate = IntervalEstimate;

NpiEstimate npi_estimate(ModelEstimationMethod method, const IntervalData& data);

// The failures expected in an interval of this `length` that begins at `start`: for the next
// interval, the last of the data's ends.
double npi_predict_interval(double a, double b, double start, double length);

std::vector<double> npi_predict_fitted(const NpiEstimate& estimate, Series ends);

// Judges the estimate from the first `fitted` intervals by the one after them.
Forecast npi_forecast(const NpiEstimate& estimate, const IntervalData& data, std::size_t fitted);

Forecasts npi_applicability_run(const IntervalData& data, PrefixRange range);

// The equation whose root is the estimate of b.
double npi_likelihood_equation(double b, ModelEstimationMethod method, const IntervalData& data);

// What its roots are judged by: -ln L, less a constant, or the least sum of squares, with a at its
// best for b.
double npi_objective(double b, ModelEstimationMethod method, const IntervalData& data);

} // namespace models
