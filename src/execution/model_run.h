// Runs the selected models step by step, then the combinations.
#pragma once

#include "execution/model_tables.h"

#include <functional>

namespace execution {

struct Progress {
    std::string_view model;
    std::string_view step; ///< "12 of 34", "Computing model bias."
};

/// Called before every step, so it must be cheap. Returns false to stop the run.
using ProgressCallback = std::function<bool(const Progress&)>;

/// Why the Brooks/Motley models cannot use the data.
struct BrooksMotleyDataError {
    enum class Reason {
        too_many_prior_failures, ///< more were seen before in the code tested than in all of it
        broken_chain,            ///< "last interval to include" loops, points forward or is absent
        fraction_not_positive,   ///< the fraction tested
    };
    Reason reason{};
    int interval = 0; ///< its number
};

struct RunOutcome {
    /// None if no selected model has finished: the results of the run before then stay.
    std::optional<FinishedResults> results{};
    std::optional<BrooksMotleyDataError> data_error{}; ///< it ended the run
    /// The range does not fit the data, as with a single observation, so nothing ran.
    bool invalid_range = false;
};

/// Runs what is on the run lists of the data's type. Models that are done do not run again, so a
/// stopped run can be resumed. `data` and `state` are copied before the first call of `progress`;
/// the `tables` must be left alone until the run returns.
RunOutcome run_models(ModelTables& tables, const workspace::FailureDataWorkspace& data,
                      const workspace::WorkspaceState& state, const ProgressCallback& progress);

} // namespace execution
