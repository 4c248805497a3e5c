/*
 * Copies a run's settings and records into a ModelledData, and answers questions of size and index
 * about that copy. copy_modelled_data turns record positions, which count from 1, into indices
 * that start at 0 with the first point of the range. The RunSnapshot methods derive their sizes
 * from the same positions and the ModelledData methods rely on those sizes, so is_valid_range must
 * hold before anything is copied.
 */
#include "execution/run_snapshot.h"

#include "models/estimation.h"

#include <algorithm>

namespace execution {
namespace {

// Of the range's time, for each predicted failure.
constexpr double predicted_failure_spacing = 0.05;

// Times go in before counts, so a count record stands at its position minus 1 only when there are
// no times. Of its failures only the first entry is taken.
std::vector<ModelledDataPoint> all_points(const workspace::FailureData& data) {
    std::vector<ModelledDataPoint> points;
    for (const workspace::FailureTimeRecord& record : data.times) {
        points.push_back({.number = record.number, .value = record.time});
    }
    for (const workspace::FailureCountRecord& record : data.counts) {
        points.push_back({record.number, record.failures[0], record.length});
    }
    return points;
}

} // namespace

bool RunSnapshot::is_times() const {
    return data_type == workspace::DataType::times_between_failures;
}

bool RunSnapshot::is_maximum_likelihood() const {
    return method == workspace::EstimationMethod::maximum_likelihood;
}

std::size_t RunSnapshot::range_size() const {
    return last_point - first_point + 1;
}

std::size_t RunSnapshot::points() const {
    return range_size() + predictions;
}

std::size_t RunSnapshot::first_step() const {
    // With first_point 3 and estimation_end 10 this is 8, the index of record 11, the first after
    // the initial range.
    return estimation_end - first_point + 1;
}

std::size_t RunSnapshot::last_step() const {
    return last_point - first_point;
}

std::size_t RunSnapshot::evaluated_points() const {
    // The sizes are unsigned, so estimation_end must be below last_point; at last_point - 1 this
    // is 0.
    return last_step() - first_step();
}

std::size_t RunSnapshot::observed_points() const {
    return std::min<std::size_t>(points(), observations - first_point + 1);
}

std::size_t RunSnapshot::ignored_intervals() const {
    const bool ignores = options.treatment == workspace::SchneidewindTreatment::from_s;
    // A start before the range would give a negative count, which max keeps from wrapping to a
    // huge size. Starting at 5 in a range from 3 ignores two intervals.
    return ignores ? std::max(0, options.starting_interval - first_point) : 0;
}

int ModelledData::point_number(std::size_t index) const {
    if (index < snapshot.observed_points()) {
        return data[index].number;
    }
    return snapshot.first_point + static_cast<int>(index);
}

int ModelledData::axis_number(std::size_t index) const {
    const std::size_t observed = std::min(index, snapshot.observed_points() - 1);
    // With records numbered 101 to 114 and first_point 3, index 13 lies two past the last
    // observation and gives 116; point_number gives 16.
    return data[observed].number + static_cast<int>(index - observed);
}

std::vector<double> ModelledData::durations() const {
    std::vector<double> lengths;
    for (std::size_t i = 0; i < snapshot.range_size(); ++i) {
        lengths.push_back(snapshot.is_times() ? data[i].value : data[i].interval_length);
    }
    const double predicted = snapshot.is_times() ? predicted_failure_spacing * models::sum(lengths)
                                                 : snapshot.prediction_interval_length;
    lengths.resize(snapshot.points(), predicted);
    return lengths;
}

std::vector<double> ModelledData::elapsed_times() const {
    return models::running_sums(durations());
}

bool is_valid_range(const workspace::FailureData& data, const workspace::ModelRange& range) {
    return 1 <= range.first && range.first <= range.estimation_end &&
           range.estimation_end < range.last && range.last <= workspace::record_count(data);
}

ModelledData copy_modelled_data(const workspace::FailureData& data,
                                const workspace::WorkspaceState& state) {
    RunSnapshot snapshot{
        .data_type = data.type,
        .time_unit = data.unit,
        .observations = workspace::record_count(data),
        .first_point = state.range.first,
        .last_point = state.range.last,
        .estimation_end = state.range.estimation_end,
        .predictions = workspace::prediction_count(state, data.type),
        .prediction_interval_length =
            workspace::holds_counts(data) ? state.count_prediction.interval_length : 0,
        .method = state.method,
        .options = state.options,
    };
    std::vector<ModelledDataPoint> points = all_points(data);
    const auto first = points.begin() + (snapshot.first_point - 1);
    // Must run before the erase, which discards these records. Each time record counts as one
    // failure.
    for (auto point = points.begin(); point != first; ++point) {
        snapshot.time_before_range += snapshot.is_times() ? point->value : point->interval_length;
        snapshot.failures_before_range += snapshot.is_times() ? 1 : point->value;
    }
    points.erase(points.begin(), first);
    // Cuts off records past the last prediction, or pads with empty points where the data end
    // sooner.
    points.resize(snapshot.points(), {.interval_length = snapshot.prediction_interval_length});
    return {snapshot, std::move(points)};
}

} // namespace execution
