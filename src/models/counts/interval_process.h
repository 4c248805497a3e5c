// What NHPP (intervals) and the S-shaped model share. Each is a Poisson process that finds a
// faults in all, at a pace set by the rate b, and is fitted to counts by interval.
#pragma once

#include "models/applicability.h"
#include "models/numerics/root_search.h"

#include <optional>

namespace models {

// Two series of one length, an element for each interval.
struct IntervalData {
    Series counts;
    Series ends; // cumulative: the `running_sums` of the interval lengths

    [[nodiscard]] IntervalData first(std::size_t intervals) const;

    // When the interval with this index began.
    [[nodiscard]] double start(std::size_t index) const;
};

// Bounds come with maximum likelihood only. All 0 when the data are not appropriate.
struct IntervalEstimate {
    ResultFlag flag = ResultFlag::success;
    Bounded b{}; // the detection rate
    Bounded a{}; // the total number of faults
};

// What a process with the rate b expects of one interval.
struct IntervalDetection {
    double share = 0;     // of all the faults, that are found in it
    double mean_time = 0; // when those are found, from the start of testing
};

// A fault's time to detection is a number of `stages`, each exponential with the rate b.
struct IntervalProcess {
    int stages = 0;
    IntervalDetection (*detection)(double b, double start, double length) = nullptr;
    // ln of the detection's share, which stays finite where the share itself underflows
    double (*log_share)(double b, double start, double length) = nullptr;
};

// One for each of the intervals with these `ends`.
std::vector<IntervalDetection> detections(const IntervalProcess& process, double b, Series ends);

// The derivative by b of the log-likelihood, with a at its best for that b.
double process_score(const IntervalProcess& process, double b, const IntervalData& data);

// -ln L with a at its best for b, failures / the share of the whole time, less a constant:
// failures x ln share of the whole time - sum count x ln share.
ObjectiveValue process_minus_log_likelihood(const IntervalProcess& process, double b,
                                            const IntervalData& data);

// The best root of an equation in b, as judged by the objective. Nothing if the data are invalid or
// there is none within reach.
std::optional<double> find_detection_rate(const Equation& equation, const Objective& objective,
                                          const IntervalData& data);

// Maximum likelihood, given the model's form of the score equation. The total is never below the
// failures counted.
IntervalEstimate process_estimate(const IntervalProcess& process, const Equation& equation,
                                  const IntervalData& data);

std::vector<double> process_fitted(const IntervalProcess& process, const IntervalEstimate& estimate,
                                   Series ends);

Forecast process_forecast(const IntervalProcess& process, const IntervalEstimate& estimate,
                          const IntervalData& data, std::size_t fitted);

} // namespace models
