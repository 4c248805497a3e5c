#pragma once

// A filter either changes the working data and enters the history, or is refused and changes
// nothing.

#include "workspace/state.h"
#include "workspace/workspace.h"

#include <optional>

namespace workspace {

enum class FilterFault {
    overflow,        // of scaling, or of the logarithm's argument
    negative_result, // of scaling
    power_overflow,
    negative_base,
    zero_to_zeroth,
    zero_to_negative,
    negative_logarithm, // or that of 0
    exponential_overflow,
    exponential_underflow,
    out_of_range, // a filter without parameters gives a value too large to hold
    no_unit_factor,
    bad_severity_window,
    no_failure_left,
};

using FilterRefusal = std::optional<FilterFault>;

struct FilterParameters {
    double a = 1;
    double b = 0;
};

// The transforms change each time, or each interval's total, which its severities then share in
// their old proportions.
FilterRefusal apply_scale_filter(FailureDataWorkspace& data, FilterParameters p); // x A + B
FilterRefusal apply_power_filter(FailureDataWorkspace& data, FilterParameters p); // (x + B) ^ A
FilterRefusal apply_log_filter(FailureDataWorkspace& data, FilterParameters p);   // ln(x A + B)
FilterRefusal apply_exp_filter(FailureDataWorkspace& data, FilterParameters p);   // exp(x A + B)

// These change the times, or the counts of each severity separately.
FilterRefusal apply_hann_filter(FailureDataWorkspace& data);
FilterRefusal apply_round_filter(FailureDataWorkspace& data);

FilterRefusal apply_severity_filter(FailureDataWorkspace& data, SeverityWindow window);

// Converts the times or interval lengths, and the settings that are times too. `ratio` is the
// number of smaller units in the larger one; data of unknown unit need none and are relabelled.
FilterRefusal apply_time_unit_filter(FailureDataWorkspace& data, WorkspaceState& state,
                                     TimeUnit unit, std::optional<double> ratio);

// One filter can be removed after each that was applied.
bool can_remove_last_filter(const FailureDataWorkspace& data);
void remove_last_filter(FailureDataWorkspace& data, WorkspaceState& state);

void remove_all_filters(FailureDataWorkspace& data, WorkspaceState& state);

} // namespace workspace
