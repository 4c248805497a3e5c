// The titled plots, with their questions.
#pragma once

#include "console_modeller/plots/model_fit.h"

namespace qolmar {

// Main option 6: the raw data.
void plot_data(Console& console, ConsoleDataStore& store);

// The data and a model's fitted values.
void plot_data_fitted(Console& console, const ModelFitRecord& fit);

void plot_data_residuals(Console& console, const ModelFitRecord& fit);

} // namespace qolmar
