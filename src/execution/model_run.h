// Runs the selected models step by step, then the combinations.
#pragma once

#include "execution/drivers/prior_failures.h"
#include "execution/model_tables.h"
#include "execution/progress.h"

namespace execution {

struct RunOutcome {
    // None if no selected model has finished: the results of the run before then stay.
    std::optional<FinishedResults> results{};
    std::optional<BrooksMotleyDataError> data_error{}; // it ended the run
    // The range does not fit the data, as with a single observation, so nothing ran.
    bool invalid_range = false;
};

// Runs what is on the run lists of the data's type. Models that are done do not run again, so a
// stopped run can be resumed. `data` and `state` are copied before the first call of `progress`;
// the `tables` must be left alone until the run returns.
RunOutcome run_models(ModelTables& tables, const workspace::FailureData& data,
                      const workspace::WorkspaceState& state, const ProgressCallback& progress);

} // namespace execution
