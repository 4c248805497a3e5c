/*
 * Draws markers from lines, rectangles and ellipses around a centre, and pairs shapes and line
 * styles with the series' colours. The first colour belongs to the data and the following ones to
 * the models, so the index of a result set is shifted by one.
 */
#include "plot/drawing/markers.h"

namespace plot {
namespace {

constexpr int reach = 2; // from a marker's centre to its edge

void draw_plus(platform::Canvas& canvas, int x, int y) {
    canvas.line({x - reach, y}, {x + reach, y});
    canvas.line({x, y + reach}, {x, y - reach});
}

} // namespace

void draw_marker(platform::Canvas& canvas, platform::Point at, Marker marker) {
    const auto [x, y] = at;
    switch (marker) {
    case Marker::plus:
        draw_plus(canvas, x, y);
        break;
    case Marker::square:
        canvas.rectangle({x - reach, y - reach, x + reach, y + reach});
        draw_plus(canvas, x, y);
        break;
    case Marker::cross:
        canvas.line({x - reach, y + reach}, {x + reach, y - reach});
        canvas.line({x + reach, y + reach}, {x - reach, y - reach});
        break;
    case Marker::diamond:
        for (const int side : {-reach, reach}) {
            canvas.line({x + side, y}, {x, y - reach});
            canvas.line({x + side, y}, {x, y + reach});
        }
        draw_plus(canvas, x, y);
        break;
    case Marker::infinity_sign:
        // Two ellipses side by side that meet in the centre, 8 pixels wide together.
        canvas.ellipse({x - 2 * reach, y - reach, x, y + reach});
        canvas.ellipse({x, y - reach, x + 2 * reach, y + reach});
        break;
    case Marker::range_end:
        for (const int side : {reach, -reach}) {
            // The bars run from 2 to 12 pixels above and below the centre, which leaves the middle
            // free for the point's own marker.
            canvas.line({x, y + side}, {x, y + 6 * side});
            canvas.line({x - reach, y + 6 * side}, {x + reach, y + 6 * side});
        }
        break;
    }
}

SeriesStyle data_style(const SeriesColours& colours) {
    return {Marker::plus, {colours[0]}, {colours[0]}};
}

SeriesStyle model_style(const SeriesColours& colours, std::size_t set) {
    using platform::LineStyle;
    // Set 0 gets the square, a solid line and colours[1]. With three shapes and three line styles,
    // at() throws for set 3.
    constexpr std::array markers{Marker::square, Marker::cross, Marker::diamond};
    constexpr std::array lines{LineStyle::solid, LineStyle::dot, LineStyle::dash_dot_dot};
    const platform::Colour colour = colours.at(set + 1);
    return {markers.at(set), {colour}, {.colour = colour, .style = lines.at(set)}};
}

} // namespace plot
