/*
 * Converts failure data between times from one failure to the next and counts per interval. In a
 * count record failures[0] is the total, and the elements indexed by severity are its parts. One
 * direction adds the times up and appends intervals until the last one holds the failure; the
 * other spreads each interval's failures over its length and takes the differences between
 * neighbours. Either returns a fault in place of data.
 */
#include "workspace/conversion.h"

#include "support/shell_sort.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

namespace workspace {
namespace {

// The interval, from 1, that holds a moment. Times and length are rounded to single precision, so
// a moment that passes an interval's end by no more than that rounding is at the end.
double interval_holding(double moment, float interval_length) {
    // With a length of 10, moment 20 gives just under 2 and so interval 2, while 20.1 gives
    // interval 3. Moment 0 gives 0, which the caller must raise to 1.
    return std::ceil(moment / interval_length * (1 - double{FLT_EPSILON}));
}

FailureCountRecord empty_interval(int number, float length) {
    return {.number = number,
            .length = length,
            .fraction_tested = 1,
            .last_interval_to_include = number - 1,
            .fraction_of_cumulative_failures = 1};
}

// In [0, 1], from a linear congruential generator.
double random_fraction(RandomSequence& random) {
    // The unsigned state wraps at 32 bits, as the generator needs. From state 1 it becomes
    // 2745024, whose upper bits are 41, so the first fraction is 41 / 32767.
    random.state = 214013 * random.state + 2531011;
    return ((random.state >> 16) & 32767) / 32767.0;
}

struct PlacedFailure {
    double offset = 0; // from the start of its interval
    int severity = 0;
};

// In order of time.
std::vector<PlacedFailure> place_failures(const FailureCountRecord& interval, Placement placement,
                                          RandomSequence& random) {
    std::vector<PlacedFailure> placed;
    for (int severity = lowest_severity; severity <= highest_severity; ++severity) {
        for (int i = 0; i < static_cast<int>(interval.failures[severity]); ++i) {
            const double fraction =
                placement == Placement::random
                    ? random_fraction(random)
                    : static_cast<double>(placed.size() + 1) / interval.failures[0];
            placed.push_back({fraction * interval.length, severity});
        }
    }
    // Random offsets come grouped by severity, and without the sort the differences between
    // neighbours could be negative.
    support::shell_sort(placed, [](const PlacedFailure& failure) { return failure.offset; });
    return placed;
}

std::optional<ConversionFault> check_failure_total(const FailureData& data) {
    double total = 0;
    for (const FailureCountRecord& interval : data.counts) {
        if (std::ranges::min(interval.failures) < 0) {
            return ConversionFault::negative_count;
        }
        total += interval.failures[0];
    }
    if (total == 0) {
        return ConversionFault::no_records;
    }
    // Each failure becomes one record, so the total is the size of the result.
    if (total > record_limit(DataType::times_between_failures)) {
        return ConversionFault::too_many_records;
    }
    return std::nullopt;
}

} // namespace

Conversion convert_interfailure_to_counts(const FailureData& data, float interval_length) {
    FailureData result{.type = DataType::failure_counts, .unit = data.unit};
    double elapsed = 0;
    for (const FailureTimeRecord& failure : data.times) {
        elapsed += failure.time;
        const double intervals = std::max(1.0, interval_holding(elapsed, interval_length));
        // Tested before the list grows, so that one huge time cannot fill memory with empty
        // intervals.
        if (intervals > record_limit(result.type)) {
            return ConversionFault::too_many_records;
        }
        while (record_count(result) < intervals) {
            result.counts.push_back(empty_interval(record_count(result) + 1, interval_length));
        }
        // The loop above has appended the intervals without failures as well. As long as no time
        // is negative, the last interval is the one that holds this failure.
        result.counts.back().failures[0] += 1;
        result.counts.back().failures[failure.severity] += 1;
    }
    // Holds for empty data and also when all times are 0.
    if (elapsed <= 0) {
        return ConversionFault::no_records;
    }
    return result;
}

Conversion convert_counts_to_interfailure(const FailureData& data, Placement placement,
                                          RandomSequence& random) {
    // Comes before any random number is drawn, so a conversion refused here leaves the sequence
    // where it was.
    if (const std::optional<ConversionFault> fault = check_failure_total(data)) {
        return *fault;
    }
    FailureData result{.type = DataType::times_between_failures, .unit = data.unit};
    double last_failure = 0; // measured from the start of the current interval, so 0 or less there
    for (const FailureCountRecord& interval : data.counts) {
        for (const PlacedFailure& failure : place_failures(interval, placement, random)) {
            const auto time = static_cast<float>(failure.offset - last_failure);
            result.times.push_back({record_count(result) + 1, time, failure.severity});
            last_failure = failure.offset;
        }
        // Moves the origin to the next interval's start. With lengths of 10, a failure at 8
        // becomes -2, and one at 3 in the next interval gets the time 5; an empty interval between
        // them makes it -12 and the time 15.
        last_failure -= interval.length;
    }
    if (!all_finite(result)) {
        return ConversionFault::out_of_range;
    }
    return result;
}

} // namespace workspace
