#pragma once

#include "workspace/time_unit.h"

#include <array>
#include <vector>

namespace workspace {

enum class DataType { times_between_failures = 100, failure_counts = 200 };

inline constexpr int lowest_severity = 1;
inline constexpr int highest_severity = 9;

struct FailureTimeRecord {
    int number = 0;
    float time = 0; // since the last failure
    int severity = lowest_severity;

    bool operator==(const FailureTimeRecord&) const = default;
};

// One test interval.
struct FailureCountRecord {
    int number = 0;
    // [0] is the total over the severity window, [s] the failures of severity s.
    std::array<float, highest_severity + 1> failures{};
    float length = 0;
    float fraction_tested = 0;
    int last_interval_to_include = 0;
    float fraction_of_cumulative_failures = 0;

    bool operator==(const FailureCountRecord&) const = default;
};

struct SeverityWindow {
    int low = lowest_severity;
    int high = highest_severity;

    bool operator==(const SeverityWindow&) const = default;
};

// One copy of the observations. Of `times` and `counts`, only that of `type` has records, and it
// has at least one; no failure lies outside `severities`.
struct FailureData {
    DataType type = DataType::times_between_failures;
    TimeUnit unit = TimeUnit::unknown;
    SeverityWindow severities;
    std::vector<FailureTimeRecord> times;
    std::vector<FailureCountRecord> counts;

    bool operator==(const FailureData&) const = default;
};

// The most records that a data set may hold.
constexpr int record_limit(DataType type) {
    return type == DataType::failure_counts ? 1170 : 8191;
}

bool holds_counts(const FailureData& data);
int record_count(const FailureData& data);

// False once any value has overflowed.
bool all_finite(const FailureData& data);

bool severity_in_window(int severity, SeverityWindow window);

// Drops the counts outside the window and totals the rest.
void total_severity_window(FailureCountRecord& interval, SeverityWindow window);

// Drops the failures outside the window; the next failure inside it inherits their time.
void subset_tbf_records(std::vector<FailureTimeRecord>& times, SeverityWindow window);

// What the models and the conversion to times require of failure counts. True of times.
bool counts_are_whole(const FailureData& data);
bool interval_lengths_positive(const FailureData& data);

// Whether the intervals at indices first .. end - 1 are all equally long; in the second form,
// all as long as the prediction interval.
bool intervals_equal_length(const FailureData& data, int first, int end);
bool intervals_equal_length(const FailureData& data, int first, int end, float prediction_length);

} // namespace workspace
