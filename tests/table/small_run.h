// A run made by hand, in which every number shows where it comes from.
#pragma once

#include "execution/finished_results.h"

namespace table {

// Points 2-5 of 6 observations, estimated from point 3 on, with two predictions. So row 0 is the
// initial range, rows 1-3 are steps, row 4 is an observed prediction and row 5 lies beyond the
// data. The sets are the model and the combination "Mix".
inline execution::FinishedResults
small_run(execution::ModelIndex model = execution::ModelIndex::geometric) {
    execution::FinishedResults results{.reliability_interval = 2};
    results.modelled = {{.data_type = model_data_type(model),
                         .time_unit = workspace::TimeUnit::hours,
                         .observations = 6,
                         .first_point = 2,
                         .last_point = 5,
                         .estimation_end = 2,
                         .predictions = 2,
                         .prediction_interval_length = 7,
                         .method = workspace::EstimationMethod::maximum_likelihood},
                        {{2, 10, 4}, {3, 20, 4}, {4, 30, 4}, {5, 40, 4}, {6, 50, 4}, {0, 0, 7}}};

    execution::ResultSet set{.name = std::string(model_name(model)), .model = model};
    set.column_flags.fill(true);
    set.blocks = {.estimates = {6, {21, 22, 23}},
                  .lower_bounds = {6, {11, 12, -1}},
                  .upper_bounds = {6, {31, 32, 33}},
                  .results = {6, {.most_likely = 3, .prediction = 4}},
                  .curves = {6, {.intensity = 8, .cumulative_failures = 7, .reliability = 0.5}},
                  .evaluations = {6, {.running_likelihood = 9, .u = 0.25, .y = 0.75}}};
    results.sets = {set, {.name = "Mix", .blocks = set.blocks}};
    results.list_a = {"Mix", set.name};
    return results;
}

} // namespace table
