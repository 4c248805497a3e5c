// Results of a run over four points, with statistics chosen by hand.
#pragma once

#include "execution/finished_results.h"

namespace plot {

struct MadeUpSet {
    std::string name;
    execution::ModelStatusRecord status{};
    float last_fit = 10; // the fitted value of the last point
};

// Fills in what the tests need without running a model. The data type and method go into the
// snapshot, and the names enter list_a in the same order as the sets.
inline execution::FinishedResults made_up_results(workspace::DataType type,
                                                  workspace::EstimationMethod method,
                                                  const std::vector<MadeUpSet>& sets) {
    execution::FinishedResults results;
    results.modelled.snapshot = {.data_type = type,
                                 .observations = 4,
                                 .first_point = 1,
                                 .last_point = 4,
                                 .estimation_end = 2,
                                 .method = method};
    // One entry for each of the points 1 to 4 in the snapshot.
    results.modelled.data.assign(4, {.interval_length = 20});
    results.reliability_interval = 5;
    for (const MadeUpSet& set : sets) {
        results.sets.push_back({.name = set.name, .blocks = {.status = set.status}});
        // All four points get the same prediction, so the last one holds last_fit as promised.
        results.sets.back().blocks.results.assign(4, {.prediction = set.last_fit});
        results.list_a.push_back(set.name);
    }
    return results;
}

} // namespace plot
