#pragma once

#include "plot/drawing/axes.h"
#include "plot/series/plot_series.h"

namespace plot {

// Draws the data, or on a u-plot or y-plot the diagonal, and then the result sets. A point above
// or below the user's window is drawn on the edge of the plot area; one beside it is left out.
void draw_points(platform::Canvas& canvas, const PlotFrame& frame, const PlotSeries& series,
                 const PlotView& view);

} // namespace plot
