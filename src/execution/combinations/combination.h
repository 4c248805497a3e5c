// A combination is a weighted mean of the stored results of its components.
#pragma once

#include "execution/definitions.h"
#include "execution/progress.h"

namespace execution {

// Its components must be among the `results`. If one of them failed, so does the combination.
// The reliability is left to `combination_reliability`.
ResultSet run_combination_model(const ModelDefinition& combination, const Definitions& definitions,
                                const FinishedResults& results, ProgressReporter& progress);

// Fills in the reliability from that of the components, with the final weights.
void combination_reliability(ResultSet& combination, const FinishedResults& results);

} // namespace execution
