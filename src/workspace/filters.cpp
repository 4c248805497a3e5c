/*
 * Applies filters to the working data and removes them again. A filter works on a copy and hands
 * it to record_filter, so a refusal leaves the workspace untouched; on success the former working
 * data become the base to which an undo returns. Transforms go through apply_transform with a
 * function for one value, smoothing and rounding through apply_to_columns with a rule for one
 * column. The unit filter also converts settings in the state, which it changes only after the
 * data are accepted.
 */
#include "workspace/filters.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>
#include <variant>

namespace workspace {
namespace {

// How every filter ends: the result becomes the working data, unless it has overflowed.
FilterRefusal record_filter(FailureDataWorkspace& data, Filter filter, FailureData result) {
    // Filters may leave the total stale, as they change the counts by severity; the overflow check
    // reads it, so it is formed first.
    for (FailureCountRecord& interval : result.counts) {
        total_severity_window(interval, result.severities);
    }
    if (!all_finite(result)) {
        return FilterFault::out_of_range;
    }
    data.filter_history.push_back(filter);
    data.base = std::exchange(data.working, std::move(result));
    data.undo_used = false;
    return std::nullopt;
}

// Transforms

using Transformed = std::variant<double, FilterFault>;

bool fits_float(double value) {
    // False for NaN too, as any ordered comparison with it is.
    return std::abs(value) <= FLT_MAX;
}

// x A + B, unless a step of it leaves the range of the stored values.
std::optional<double> linear(double x, FilterParameters p) {
    // The product is tested as well as the sum: x = 1e10 with A = 1e30 and B = -1e40 is refused,
    // though the sum is near 0.
    const double z = x * p.a + p.b;
    return fits_float(x * p.a) && fits_float(z) ? std::optional(z) : std::nullopt;
}

Transformed scaled(double x, FilterParameters p) {
    const std::optional<double> z = linear(x, p);
    if (!z) {
        return FilterFault::overflow;
    }
    if (*z < 0) {
        return FilterFault::negative_result;
    }
    return *z;
}

Transformed raised(double x, FilterParameters p) {
    const double z = x + p.b;
    // Infinite or NaN parameters are refused before they can blur the comparisons below. An upper
    // limit is enough for z, because a negative base is refused next, even for whole exponents
    // such as (-2) ^ 2.
    if (!std::isfinite(p.a) || !std::isfinite(p.b) || z > FLT_MAX) {
        return FilterFault::power_overflow;
    }
    if (z < 0) {
        return FilterFault::negative_base;
    }
    // pow would give 1 for 0 ^ 0 and infinity for 0 to a negative power, so both are caught before
    // the call.
    if (z == 0 && p.a <= 0) {
        return p.a == 0 ? FilterFault::zero_to_zeroth : FilterFault::zero_to_negative;
    }
    const double power = std::pow(z, p.a);
    if (!fits_float(power)) {
        return FilterFault::power_overflow;
    }
    return power;
}

Transformed logarithm(double x, FilterParameters p) {
    const std::optional<double> z = linear(x, p);
    if (!z) {
        return FilterFault::overflow;
    }
    if (*z <= 0) {
        return FilterFault::negative_logarithm;
    }
    return std::log(*z);
}

Transformed exponentiated(double x, FilterParameters p) {
    const std::optional<double> z = linear(x, p);
    // The result must lie in the normal range of a float, so z may run from about -87.3 to 88.7.
    if (!z || *z > std::log(double{FLT_MAX})) {
        return FilterFault::exponential_overflow;
    }
    if (*z < std::log(double{FLT_MIN})) {
        return FilterFault::exponential_underflow;
    }
    return std::exp(*z);
}

// An interval without failures has no proportions: its lowest severity takes the whole.
void share_total(FailureCountRecord& interval, float total, SeverityWindow window) {
    const double old_total = interval.failures[0];
    if (old_total == 0) {
        interval.failures = {};
        interval.failures[window.low] = total;
        return;
    }
    for (int severity = window.low; severity <= window.high; ++severity) {
        float& count = interval.failures[severity];
        if (count != 0) {
            // Multiplying in double keeps total times count from overflowing a float. Counts 1 and
            // 3, with the total going from 4 to 10, become 2.5 and 7.5; element 0 keeps the old
            // total until record_filter renews it.
            count = static_cast<float>(double{total} * count / old_total);
        }
    }
}

FilterRefusal apply_transform(FailureDataWorkspace& data, Filter filter,
                              Transformed (*transform)(double, FilterParameters),
                              FilterParameters parameters) {
    FailureData result = data.working;
    const bool counts = holds_counts(result);
    for (int i = 0; i < record_count(result); ++i) {
        const Transformed outcome =
            transform(counts ? result.counts[i].failures[0] : result.times[i].time, parameters);
        if (const auto* fault = std::get_if<FilterFault>(&outcome)) {
            return *fault;
        }
        const auto value = static_cast<float>(std::get<double>(outcome));
        if (counts) {
            share_total(result.counts[i], value, result.severities);
        } else {
            result.times[i].time = value;
        }
    }
    return record_filter(data, filter, std::move(result));
}

// Smoothing and rounding

using Column = std::vector<float>;

// At either end the missing neighbour is the value itself, which gives the weights 3/4 and 1/4.
float smoothed(const Column& values, std::size_t i) {
    const double before = values[i == 0 ? i : i - 1];
    const double after = values[i + 1 == values.size() ? i : i + 1];
    // The values 4, 8, 8 become 5, 7, 8. A single value is its own neighbour on both sides and
    // stays as it is.
    return static_cast<float>(0.25 * before + 0.5 * values[i] + 0.25 * after);
}

float rounded(const Column& values, std::size_t i) {
    // Values below one half, negative ones included, become 0; from there on halves go up, so 2.5
    // gives 3.
    return values[i] < 0.5F ? 0 : std::round(values[i]);
}

using ColumnRule = float (*)(const Column& values, std::size_t i);

template <typename Record, typename Field>
void filter_column(std::vector<Record>& records, Field field, ColumnRule rule) {
    // The rule reads from a copy of the column: smoothing in place would mix the new values of
    // earlier records into later ones.
    Column values(records.size());
    std::ranges::transform(records, values.begin(), field);
    for (std::size_t i = 0; i < records.size(); ++i) {
        field(records[i]) = rule(values, i);
    }
}

FilterRefusal apply_to_columns(FailureDataWorkspace& data, Filter filter, ColumnRule rule) {
    FailureData result = data.working;
    const auto time = [](FailureTimeRecord& failure) -> float& { return failure.time; };
    filter_column(result.times, time, rule);
    for (int severity = result.severities.low; severity <= result.severities.high; ++severity) {
        const auto count = [severity](FailureCountRecord& interval) -> float& {
            return interval.failures[severity];
        };
        filter_column(result.counts, count, rule);
    }
    return record_filter(data, filter, std::move(result));
}

// Severities and units

bool has_failures(const FailureData& data) {
    return !data.times.empty() ||
           std::ranges::any_of(data.counts, [](const FailureCountRecord& interval) {
               return interval.failures[0] != 0;
           });
}

std::optional<float> unit_factor(TimeUnit from, TimeUnit to, std::optional<double> ratio) {
    if (from == TimeUnit::unknown) {
        return 1.0F;
    }
    if (!ratio || *ratio <= 0) {
        return std::nullopt;
    }
    // The order of the units in the enumeration decides the direction, so a larger unit must come
    // later. With a ratio of 60, going to the smaller unit multiplies by 60 and going to the
    // larger one by 1/60.
    const auto factor = static_cast<float>(from > to ? *ratio : 1 / *ratio);
    // Refuses a factor that is 0, infinite, NaN or subnormal; a ratio of 1e50 fits a double, but
    // neither it nor its inverse fits a float.
    return std::isnormal(factor) ? std::optional(factor) : std::nullopt;
}

void convert_time_units(FailureData& data, float factor) {
    for (FailureTimeRecord& failure : data.times) {
        failure.time *= factor;
    }
    for (FailureCountRecord& interval : data.counts) {
        interval.length *= factor;
    }
}

} // namespace

FilterRefusal apply_scale_filter(FailureDataWorkspace& data, FilterParameters p) {
    return apply_transform(data, Filter::scale, scaled, p);
}

FilterRefusal apply_power_filter(FailureDataWorkspace& data, FilterParameters p) {
    return apply_transform(data, Filter::power, raised, p);
}

FilterRefusal apply_log_filter(FailureDataWorkspace& data, FilterParameters p) {
    return apply_transform(data, Filter::logarithm, logarithm, p);
}

FilterRefusal apply_exp_filter(FailureDataWorkspace& data, FilterParameters p) {
    return apply_transform(data, Filter::exponential, exponentiated, p);
}

FilterRefusal apply_hann_filter(FailureDataWorkspace& data) {
    return apply_to_columns(data, Filter::hann, smoothed);
}

FilterRefusal apply_round_filter(FailureDataWorkspace& data) {
    return apply_to_columns(data, Filter::round, rounded);
}

FilterRefusal apply_severity_filter(FailureDataWorkspace& data, SeverityWindow window) {
    if (window.low < lowest_severity || window.high > highest_severity ||
        window.low > window.high) {
        return FilterFault::bad_severity_window;
    }
    FailureData result = data.working;
    // record_filter totals over the window stored in the result, so the new window must be set
    // before that call.
    result.severities = window;
    subset_tbf_records(result.times, window);
    for (FailureCountRecord& interval : result.counts) {
        total_severity_window(interval, window);
    }
    if (!has_failures(result)) {
        return FilterFault::no_failure_left;
    }
    return record_filter(data, Filter::severity, std::move(result));
}

FilterRefusal apply_time_unit_filter(FailureDataWorkspace& data, WorkspaceState& state,
                                     TimeUnit unit, std::optional<double> ratio) {
    const std::optional<float> factor = unit_factor(data.working.unit, unit, ratio);
    if (!factor) {
        return FilterFault::no_unit_factor;
    }
    FailureData result = data.working;
    result.unit = unit;
    convert_time_units(result, *factor);

    WorkspaceState converted = state;
    ReliabilityInterval& reliability = reliability_interval(converted, result.type);
    // Saved for remove_last_filter, so that an undo restores the exact length instead of dividing
    // by a rounded factor.
    reliability.before_time_filter = reliability.length;
    reliability.length *= *factor;
    float& prediction_length = converted.count_prediction.interval_length;
    if (holds_counts(result)) {
        prediction_length *= *factor;
    }
    // Both lengths are checked before record_filter changes the data, so that data and settings
    // are converted together or not at all.
    if (!std::isfinite(reliability.length) || !std::isfinite(prediction_length)) {
        return FilterFault::out_of_range;
    }

    const FilterRefusal refusal = record_filter(data, Filter::time_unit, std::move(result));
    if (!refusal) {
        state = converted;
    }
    return refusal;
}

bool can_remove_last_filter(const FailureDataWorkspace& data) {
    return is_modified(data) && !data.undo_used;
}

// Call this only when can_remove_last_filter allows it: back() needs a history that is not empty,
// and a second undo in a row would drop a history entry while the data stay the same.
void remove_last_filter(FailureDataWorkspace& data, WorkspaceState& state) {
    data.working = data.base;
    if (data.filter_history.back() == Filter::time_unit) {
        ReliabilityInterval& reliability = reliability_interval(state, data.working.type);
        reliability.length = reliability.before_time_filter;
    }
    data.filter_history.pop_back();
    data.undo_used = true;
}

void remove_all_filters(FailureDataWorkspace& data, WorkspaceState& state) {
    data.working = data.unfiltered;
    data.filter_history.clear();
    ReliabilityInterval& reliability = reliability_interval(state, data.working.type);
    // Goes back to the length as entered, since before_time_filter reaches back only past the
    // latest unit filter.
    reliability.length = reliability.entered;
}

} // namespace workspace
