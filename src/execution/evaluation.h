#pragma once

#include "execution/result_blocks.h"
#include "models/applicability.h"

namespace execution {

// Analyses the forecasts of the evaluated points in one way, and stores the outcome in their
// records and in the status. The first analysis to fail leaves its flag as the error code.
void store_evaluation_results(models::ApplicabilityOption pass, const models::Forecasts& forecasts,
                              const RunSnapshot& snapshot, ResultBlocks& blocks);

} // namespace execution
