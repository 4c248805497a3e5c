// The shapes and pens that tell the series apart, also in black and white.
#pragma once

#include "platform/canvas.h"
#include "plot/colours.h"

namespace plot {

enum class Marker { plus, square, cross, diamond, infinity_sign, range_end };

// Draws around `at`, with the current pen.
void draw_marker(platform::Canvas& canvas, platform::Point at, Marker marker);

struct SeriesStyle {
    Marker marker;
    platform::Pen pen;      // for markers
    platform::Pen line_pen; // for predictions drawn as a line
};

SeriesStyle data_style(const SeriesColours& colours);

// Of shown result set 0, 1 or 2.
SeriesStyle model_style(const SeriesColours& colours, std::size_t set);

} // namespace plot
