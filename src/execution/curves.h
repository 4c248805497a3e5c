// Failure intensity, cumulative failures and reliability over all the points of a run, from the
// stored estimates of a model's last step and its stored predictions.
#pragma once

#include "execution/atomic_models.h"
#include "execution/result_blocks.h"

namespace execution {

// Fills in the intensity and the cumulative failures.
void compute_model_curves(ModelIndex model, const ModelledData& modelled, ResultBlocks& blocks);

// Fills in the probability that no failure occurs during an `interval` after each point.
void model_reliability(ModelIndex model, const ModelledData& modelled, float interval,
                       ResultBlocks& blocks);

} // namespace execution
