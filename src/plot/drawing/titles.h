/*
 * Supplies the axis captions, which are empty for a missing axis.
 */
#pragma once

#include "plot/plot_view.h"

namespace plot {

std::string x_axis_title(PlotDisplayKind kind, const workspace::FailureData& data);
std::string y_axis_title(PlotDisplayKind kind, const PlotSources& sources);

} // namespace plot
