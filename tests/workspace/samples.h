/*
 * Builds failure data for tests from text or bare times, and flattens it back to plain floats for
 * comparison.
 */
#pragma once

#include "workspace/data_text.h"
#include "workspace/workspace.h"

#include <string>
#include <vector>

namespace workspace {

inline FailureData parsed(const std::string& text) {
    // Text that parses to anything but FailureData makes std::get throw.
    return std::get<FailureData>(parse_data_text(text));
}

inline FailureDataWorkspace workspace_of(const std::string& text) {
    return new_workspace(parsed(text), text);
}

// In hours, all of severity 1.
inline FailureData times_of(const std::vector<float>& times) {
    FailureData data{.unit = TimeUnit::hours};
    for (const float time : times) {
        // The count is read before the push, so times {5, 7} are numbered 1 and 2.
        data.times.push_back({record_count(data) + 1, time, 1});
    }
    return data;
}

// The times, or the intervals' totals.
inline std::vector<float> values(const FailureData& data) {
    std::vector<float> found;
    for (int i = 0; i < record_count(data); ++i) {
        // Slot 0 holds the interval's total, so failures must not be empty.
        found.push_back(holds_counts(data) ? data.counts[i].failures[0] : data.times[i].time);
    }
    return found;
}

} // namespace workspace
