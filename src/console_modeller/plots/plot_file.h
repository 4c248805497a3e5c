// The plot file: a model's fit as plain numbers, for a graphics program.
#pragma once

#include "console_modeller/plots/model_fit.h"

namespace qolmar {

// Adds one fit to the plot file while it lasts. The title has 40 characters.
void write_plot_file(Console& console, std::optional<OutputFile>& file, const std::string& title,
                     const ModelFitRecord& fit);

} // namespace qolmar
