// The settings and data of a run, copied when it starts.
//
// Everything that a run stores for each point has the same index, from 0 at the first point:
//
//     0 ............ first_step() ............ last_step() | range_size() ...... points() - 1
//     initial range  evaluated points                      | predictions
//                    estimation steps ---------------------|
#pragma once

#include "workspace/failure_data.h"
#include "workspace/state.h"

#include <vector>

namespace execution {

struct RunSnapshot {
    workspace::DataType data_type{};
    workspace::TimeUnit time_unit{};
    int observations = 0; // in the working data

    // Positions among the records, from 1, whatever numbers the records carry.
    int first_point = 0;
    int last_point = 0;
    int estimation_end = 0; // first_point <= estimation_end < last_point

    int predictions = 0;
    float prediction_interval_length = 0; // counts only
    workspace::EstimationMethod method{};
    workspace::ModelOptions options{}; // those that the models ran with

    double time_before_range = 0;     // the times or lengths of the records before the first
    double failures_before_range = 0; // and their failures

    bool is_times() const;
    bool is_maximum_likelihood() const;

    std::size_t range_size() const;
    std::size_t points() const; // the range and the predictions
    std::size_t first_step() const;
    std::size_t last_step() const;
    std::size_t evaluated_points() const; // every step but the last; possibly none

    // The points that have an observation: the range, and predictions where the data go on.
    std::size_t observed_points() const;

    // Those at the start of the range that Schneidewind's model ignores.
    std::size_t ignored_intervals() const;

    bool operator==(const RunSnapshot&) const = default;
};

// Beyond the `observed_points()` number and value are 0, and the length is that of a prediction.
struct ModelledDataPoint {
    int number = 0;
    float value = 0;           // the time since the last failure, or the failures counted
    float interval_length = 0; // counts only
};

// A run's settings with the data of its `points()`.
struct ModelledData {
    RunSnapshot snapshot{};
    std::vector<ModelledDataPoint> data{};

    // The failure or interval number of a point. One beyond the data has none, and is numbered
    // by its position among the records, as the range is: `first_point + index`.
    int point_number(std::size_t index) const;

    // Where a point stands on an axis of the numbers that the records carry: beyond the data the
    // numbers count on from the last observation.
    int axis_number(std::size_t index) const;

    // How long each point lasts for the models. A predicted interval has the prediction length,
    // and a predicted failure comes after 5% of the range's time, even where the data go on.
    std::vector<double> durations() const;

    // Their running sums: the time from the start of the range to the end of each point.
    std::vector<double> elapsed_times() const;
};

// Whether the range lies within the data and has a step, as it cannot with one observation.
bool is_valid_range(const workspace::FailureData& data, const workspace::ModelRange& range);

// The state's range must be valid.
ModelledData copy_modelled_data(const workspace::FailureData& data,
                                const workspace::WorkspaceState& state);

} // namespace execution
