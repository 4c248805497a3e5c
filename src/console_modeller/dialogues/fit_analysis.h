#pragma once

#include "console_modeller/plots/model_fit.h"
#include "console_modeller/run_state.h"

namespace qolmar {

// Tests, lists and plots a model's fit, then offers to add it to the plot file.
void fit_analysis_menu(RunState& run, const ModelFitRecord& fit);

} // namespace qolmar
