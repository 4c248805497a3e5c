#pragma once

#include "platform/canvas.h"
#include "plot/series/legend_contents.h"

namespace plot {

// Draws the legend's box centred below `top`, and returns where the plot area can begin.
int draw_plot_legend(platform::Canvas& canvas, int top, const LegendContents& legend,
                     const PlotView& view);

} // namespace plot
