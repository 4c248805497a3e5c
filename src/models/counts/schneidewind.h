// Schneidewind's model (1975) for counts in intervals of equal length: the failures expected in the
// first k intervals are (alpha / beta) (1 - e^(-beta k)). Since early testing often tells little
// about the present, the intervals before a starting interval s can be ignored or combined.
#pragma once

#include "models/applicability.h"

#include <optional>

namespace models {

enum class SdwTreatment {
    all_intervals = 1, // goes with s = 1
    ignore_early = 2,  // the model's time starts at s
    combine_early = 3, // the intervals before s count as the model's first
};

struct SdwOptions {
    SdwTreatment treatment = SdwTreatment::all_intervals;
    std::size_t start = 1; // s, counted from 1
};

// With `too_few_faults` there are beta, alpha and the total, but no measures of fit.
struct SdwEstimate {
    ResultFlag flag = ResultFlag::success;
    SdwOptions options{};
    double beta = 0;
    double alpha = 0;
    double total_faults = -1; // alpha / beta, without any ignored failures; -1 if not computed
    double weighted_squares = 0;
    double failures_error = 0; // the mean square error of the cumulative failures
    double time_error = 0;     // that of the time to the next failure; -1 if not computable
};

// Maximum likelihood.
SdwEstimate sdw_estimate(Series counts, SdwOptions options);

// The further intervals until there are `failures` more; nothing if the model never gets there.
std::optional<double> sdw_predict_intervals(const SdwEstimate& estimate, Series counts,
                                            double failures);

// The failures expected in the next `intervals` after the `observed` ones.
double sdw_predict_failures(const SdwEstimate& estimate, std::size_t observed, double intervals);

// One count for each of the model's intervals: s - 1 fewer than were `observed` when the early
// ones are ignored, s - 2 fewer when they are combined.
std::vector<double> sdw_predict_fitted(const SdwEstimate& estimate, std::size_t observed);

// The counts observed in those same intervals, to compare the fitted ones with.
std::vector<double> sdw_model_counts(Series counts, SdwOptions options);

// Judges the estimate from the first `fitted` intervals by the one after them.
Forecast sdw_forecast(const SdwEstimate& estimate, Series counts, std::size_t fitted);

// Fits all the intervals of each prefix.
Forecasts sdw_applicability_run(Series counts, PrefixRange range);

// The equation whose root is the estimate of x = e^beta.
double sdw_likelihood_equation(double x, Series counts, SdwOptions options);

// What its roots are judged by: the -ln L that it is the derivative of, by beta, less a constant,
// with alpha at its best for beta.
double sdw_minus_log_likelihood(double x, Series counts, SdwOptions options);

} // namespace models
