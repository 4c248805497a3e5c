#pragma once

#include "plot/plot_view.h"

namespace plot {

std::string x_axis_title(PlotDisplayKind kind, const workspace::FailureData& data);
std::string y_axis_title(PlotDisplayKind kind, const PlotSources& sources);

// Above a printed plot: what it shows, and of which file.
std::string page_title(PlotDisplayKind kind, const workspace::FailureDataWorkspace& data);

} // namespace plot
