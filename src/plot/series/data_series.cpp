/*
 * Turns the raw failure data into the points of one series. Records of both types first become
 * observations of a common form, so a single loop can keep the running totals and compute each y
 * value from the quantity on display. Ratios that can't be formed become infinity.
 */
#include "plot/series/data_series.h"

#include <cmath>

namespace plot {
namespace {

// A record of either type of data: a time between failures is a stretch with one failure.
struct Observation {
    int number;
    double failures;
    double duration;
    double failures_so_far; // its own included
};

std::vector<Observation> observations_of(const workspace::FailureData& data) {
    std::vector<Observation> observations;
    for (const workspace::FailureTimeRecord& failure : data.times) {
        // A failure's own number serves as its running total, while counts below have to be added
        // up.
        observations.push_back(
            {failure.number, 1, as_plotted(failure.time), static_cast<double>(failure.number)});
    }
    double total = 0;
    for (const workspace::FailureCountRecord& interval : data.counts) {
        const double failures = as_plotted(interval.failures[0]);
        total += failures;
        observations.push_back({interval.number, failures, as_plotted(interval.length), total});
    }
    return observations;
}

double time_between_failures(const Observation& seen) {
    // A stretch without failures has no average, so it gives infinity. One of 12 hours with 3
    // failures gives 4.
    if (seen.failures == 0 || std::isinf(seen.duration)) {
        return infinity;
    }
    return seen.duration / seen.failures;
}

double intensity(const Observation& seen) {
    if (seen.duration <= 0 || std::isinf(seen.failures)) {
        return infinity;
    }
    return seen.failures / seen.duration;
}

// The chance of no failure during `interval` if the observed intensity were to last.
double reliability(const Observation& seen, double interval) {
    const double rate = intensity(seen);
    // The infinite rate is handled apart because multiplying it by an interval of 0 would give
    // NaN. Two failures in 10 hours and an interval of 5 give exp(-1), about 0.37.
    return std::isinf(rate) ? 0 : std::exp(-rate * interval);
}

double observed_value(Quantity quantity, const Observation& seen, double failures_in_range,
                      double reliability_interval) {
    switch (quantity) {
    case Quantity::time_between_failures:
        return time_between_failures(seen);
    case Quantity::intensity:
        return intensity(seen);
    case Quantity::interval_length:
        return seen.duration;
    case Quantity::cumulative_failures:
        return seen.failures_so_far;
    case Quantity::cumulative_from_start:
        return failures_in_range;
    case Quantity::reliability:
        return reliability(seen, reliability_interval);
    default:
        return seen.failures;
    }
}

} // namespace

Series data_series(PlotDisplayKind kind, const workspace::FailureData& data,
                   const workspace::WorkspaceState& state) {
    const bool by_number = x_axis_of(kind, data.type) == XAxis::number;
    const double interval = reliability_interval(state, data.type).length;

    Series series;
    int position = 0;
    double elapsed = 0;
    double failures_in_range = 0;
    for (const Observation& seen : observations_of(data)) {
        // Position counts observations from 1 and is what the range is compared with, not the
        // record's own number.
        ++position;
        // Time adds up from the very first observation, even when the range starts later.
        elapsed += seen.duration;
        // If the range starts at 3, failures of 2, 4, 1 and 3 give totals of 0, 0, 1 and 4.
        if (position >= state.range.first) {
            failures_in_range += seen.failures;
        }
        const double y = observed_value(quantity_of(kind), seen, failures_in_range, interval);
        // The mark falls on one point at most, and on none if the range ends beyond the data.
        series.push_back({.x = by_number ? seen.number : as_plotted(elapsed),
                          .y = as_plotted(y),
                          .ends_range = position == state.range.last});
    }
    return series;
}

} // namespace plot
