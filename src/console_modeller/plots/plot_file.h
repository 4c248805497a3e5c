// The plot file: a model's fit as plain numbers, for a graphics program.
#pragma once

#include "console_modeller/plots/model_fit.h"

namespace qolmar {

// Adds one fit to the file. The title has 40 characters.
[[nodiscard]] std::error_code write_plot_file(OutputFile& file, const std::string& title,
                                              const ModelFitRecord& fit);

} // namespace qolmar
