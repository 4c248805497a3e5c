#pragma once

#include "execution/atomic_models.h"
#include "execution/drivers/model_inputs.h"
#include "execution/progress.h"
#include "execution/result_blocks.h"

namespace execution {

// Fits a model at every step, then predicts from the last fit and evaluates the others. Gives
// nothing if it is stopped before its last step. The reliability is left to `model_reliability`.
std::optional<ResultBlocks> run_atomic_model(ModelIndex model, const ModelInputs& inputs,
                                             ProgressReporter& progress);

} // namespace execution
