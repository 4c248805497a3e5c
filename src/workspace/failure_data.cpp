/*
 * Answers questions about one set of observations and cuts it down to a window of severities.
 * Times and counts sit in separate vectors, with the type telling which is in use, so a check over
 * the unused one holds trivially. The total in element 0 of an interval is derived from the other
 * elements and must be formed anew after they change.
 */
#include "workspace/failure_data.h"

#include <algorithm>
#include <cmath>

namespace workspace {

bool holds_counts(const FailureData& data) {
    return data.type == DataType::failure_counts;
}

int record_count(const FailureData& data) {
    return static_cast<int>(holds_counts(data) ? data.counts.size() : data.times.size());
}

bool all_finite(const FailureData& data) {
    const auto finite_time = [](const FailureTimeRecord& failure) {
        return std::isfinite(failure.time);
    };
    const auto finite_interval = [](const FailureCountRecord& interval) {
        // An infinite count shows in the total, so the total must be up to date here.
        return std::isfinite(interval.failures[0]) && std::isfinite(interval.length);
    };
    return std::ranges::all_of(data.times, finite_time) &&
           std::ranges::all_of(data.counts, finite_interval);
}

bool severity_in_window(int severity, SeverityWindow window) {
    return window.low <= severity && severity <= window.high;
}

// Clears the counts that it drops, so a wider window applied later to the same interval does not
// bring them back.
void total_severity_window(FailureCountRecord& interval, SeverityWindow window) {
    interval.failures[0] = 0;
    for (int severity = lowest_severity; severity <= highest_severity; ++severity) {
        if (!severity_in_window(severity, window)) {
            interval.failures[severity] = 0;
        }
        interval.failures[0] += interval.failures[severity];
    }
}

void subset_tbf_records(std::vector<FailureTimeRecord>& times, SeverityWindow window) {
    std::size_t kept = 0;
    float dropped_time = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const FailureTimeRecord failure = times[i];
        if (!severity_in_window(failure.severity, window)) {
            dropped_time += failure.time;
            continue;
        }
        // Before the first drop i equals kept and records stay as they are; after it they move
        // down and are numbered by position. Times 5, 3, 4 with the second dropped become 5 and 7,
        // the latter as number 2. Time dropped after the last kept failure is lost.
        if (i != kept) {
            times[kept] = {static_cast<int>(kept) + 1, failure.time + dropped_time,
                           failure.severity};
        }
        dropped_time = 0;
        ++kept;
    }
    times.resize(kept);
}

bool counts_are_whole(const FailureData& data) {
    return std::ranges::all_of(data.counts, [](const FailureCountRecord& interval) {
        return std::ranges::all_of(interval.failures,
                                   [](float count) { return count == std::trunc(count); });
    });
}

bool interval_lengths_positive(const FailureData& data) {
    return std::ranges::all_of(
        data.counts, [](const FailureCountRecord& interval) { return interval.length > 0; });
}

bool intervals_equal_length(const FailureData& data, int first, int end) {
    // The range test comes first because an empty range may have no counts[first] to read.
    return first >= end || intervals_equal_length(data, first, end, data.counts[first].length);
}

bool intervals_equal_length(const FailureData& data, int first, int end, float prediction_length) {
    return std::all_of(
        data.counts.begin() + first, data.counts.begin() + end,
        [&](const FailureCountRecord& interval) { return interval.length == prediction_length; });
}

} // namespace workspace
