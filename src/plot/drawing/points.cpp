/*
 * Draws the data and the models' results into a finished frame. place turns a point into a pixel
 * or drops it, and the drawing functions choose the marker and, for models, the line from the
 * previous point. Values beyond the window's y range are parked in the margin outside the ticks
 * instead of being lost. The diagonal comes first, then the data, then the models, which lie on
 * top.
 */
#include "plot/drawing/points.h"

#include "plot/drawing/markers.h"

#include <algorithm>
#include <cmath>

namespace plot {
namespace {

using platform::Canvas;
using platform::Point;

// The frame, and the values that it is meant to show.
struct Window {
    const PlotFrame& frame;
    ValueRange x;
    ValueRange y;
    bool chosen_by_user;
};

bool lies_at_infinity(const SeriesPoint& point) {
    return std::isinf(point.x) || std::isinf(point.y);
}

std::optional<Point> place(const SeriesPoint& point, const Window& window) {
    // Points are dropped only under a scaling that the user chose, and only for their x; a y
    // beyond the window is moved to the margin.
    if (window.chosen_by_user && !window.x.contains(point.x)) {
        return std::nullopt;
    }
    const PlotFrame& frame = window.frame;
    // An infinite x goes to the area's right edge, 15 pixels past the last tick, where x_pixel
    // puts no value.
    const int x = std::isinf(point.x) ? frame.area.right : frame.x_pixel(point.x);
    // The window's edges are floats: a point that only its extra digits put beyond one is inside.
    const auto y = static_cast<float>(point.y);
    if (y > static_cast<float>(window.y.high)) {
        return Point{x, frame.area.top};
    }
    if (y < static_cast<float>(window.y.low)) {
        // About halfway into the margin: 7 pixels above the x axis and below the lowest tick.
        return Point{x, frame.area.bottom - axis_margin / 2};
    }
    return Point{x, frame.y_pixel(point.y)};
}

void draw_data(Canvas& canvas, const Window& window, const Series& data, const SeriesStyle& style) {
    const bool over_time = !window.frame.x.whole_numbers;
    canvas.set_pen(style.pen);
    for (const SeriesPoint& point : data) {
        const std::optional<Point> at = place(point, window);
        if (!at) {
            continue;
        }
        // Plots over time mark whatever lies above the window as infinite.
        const bool above = at->y == window.frame.area.top;
        // y_pixel stays at least 15 pixels below the top edge, so that y comes only from place's
        // case for values above the window.
        const bool infinite = lies_at_infinity(point) || (over_time && above);
        draw_marker(canvas, *at, infinite ? Marker::infinity_sign : style.marker);
        if (point.ends_range) {
            draw_marker(canvas, *at, Marker::range_end);
        }
    }
}

// The part of y = x that lies in the window: where a model without bias would put its points.
void draw_diagonal(Canvas& canvas, const Window& window, const SeriesStyle& style) {
    // With x from 0 to 1 and y from 0.2 to 0.8 the line runs from (0.2, 0.2) to (0.8, 0.8). Ranges
    // that do not overlap give no line.
    const double from = std::max(window.x.low, window.y.low);
    const double to = std::min(window.x.high, window.y.high);
    if (from < to) {
        const PlotFrame& frame = window.frame;
        canvas.set_pen(style.pen);
        canvas.line({frame.x_pixel(from), frame.y_pixel(from)},
                    {frame.x_pixel(to), frame.y_pixel(to)});
    }
}

// Of a model's points at infinity only the first is drawn.
void draw_model(Canvas& canvas, const Window& window, const Series& model, const SeriesStyle& style,
                PredictionStyle predictions) {
    // The last point drawn, not the last in the series: a line runs across points that were
    // skipped.
    std::optional<Point> previous;
    bool infinity_drawn = false;
    for (const SeriesPoint& point : model) {
        const std::optional<Point> at = place(point, window);
        const bool infinite = lies_at_infinity(point);
        if (!at || (infinite && infinity_drawn)) {
            continue;
        }
        // A line replaces the marker of a predicted point. Of a fitted point and two predicted
        // ones, the first gets a marker and the others a segment each; an infinite one gets its
        // sign as well.
        const bool joined = predictions == PredictionStyle::line && point.predicted && previous;
        if (joined) {
            canvas.set_pen(style.line_pen);
            canvas.line(*previous, *at);
        }
        canvas.set_pen(style.pen);
        if (infinite) {
            draw_marker(canvas, *at, Marker::infinity_sign);
            infinity_drawn = true;
        } else if (!joined) {
            draw_marker(canvas, *at, style.marker);
        }
        if (point.ends_range) {
            draw_marker(canvas, *at, Marker::range_end);
        }
        previous = at;
    }
}

} // namespace

void draw_points(Canvas& canvas, const PlotFrame& frame, const PlotSeries& series,
                 const PlotView& view) {
    const Window window{frame, series.x, series.y, view.scaling.active};
    const Quantity quantity = quantity_of(view.display_kind);
    if (view.draw_data && (quantity == Quantity::u_plot || quantity == Quantity::y_plot)) {
        draw_diagonal(canvas, window, data_style(view.current_colours));
    }
    draw_data(canvas, window, series.data, data_style(view.current_colours));
    for (std::size_t set = 0; set < series.models.size(); ++set) {
        draw_model(canvas, window, series.models[set], model_style(view.current_colours, set),
                   view.prediction_style);
    }
}

} // namespace plot
