// The frame of a plot: axes, ticks, labels, titles and grid, and where a value lies within it.
#pragma once

#include "platform/canvas.h"
#include "plot/drawing/ticks.h"

#include <optional>

namespace plot {

// From each edge of the plot area to the nearest tick.
inline constexpr int axis_margin = 15;

struct Axis {
    AxisTicks ticks;
    std::string title;
};

struct PlotFrame {
    platform::Rect area; // the axes are its left and bottom edges
    AxisTicks x;
    AxisTicks y;

    // Values beyond the ticks land on the first or last.
    int x_pixel(double value) const;
    int y_pixel(double value) const;
};

// Uses the canvas from `top` down. Draws nothing, and gives no frame, if that leaves no room.
std::optional<PlotFrame> draw_axes(platform::Canvas& canvas, int top, const Axis& x, const Axis& y);

} // namespace plot
