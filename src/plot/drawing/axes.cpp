/*
 * Lays out a plot's frame and draws it, then hands back the geometry by which values become
 * pixels. draw_axes first measures the lettering of both axes to find the plot area, gives up if
 * too little is left, and then draws the y axis and the x axis. Their ticks go through the same
 * x_pixel and y_pixel that the returned frame offers for points, so ticks and points agree.
 */
#include "plot/drawing/axes.h"

#include "plot/drawing/lettering.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plot {
namespace {

using platform::Canvas;
using platform::Point;

constexpr platform::Pen axis_pen{.width = 3};
constexpr platform::Pen minor_pen{};
constexpr platform::Pen grid_pen{.style = platform::LineStyle::dot};

constexpr int major_tick_length = 6;
constexpr int minor_tick_length = 4;
constexpr int text_gap = 3;
constexpr int title_overhang = 10; // into the gap below the legend
constexpr int closest_minor_ticks = 4;
constexpr int shortest_axis = 12;

// The ticks keep 15 pixels from both ends, so an area 400 wide has 370 for its values.
int x_length(const platform::Rect& area) {
    return area.width() - 2 * axis_margin;
}

int y_length(const platform::Rect& area) {
    return area.height() - 2 * axis_margin;
}

// With ticks from 0 to 10 over 200 pixels, 2.5 gives 50, and 12 is clamped to 200. The clamp also
// brings an infinite value to one end. The span must not be 0.
int pixels_along(const AxisTicks& ticks, int length, double value) {
    const double fraction = std::clamp((value - ticks.first) / ticks.span(), 0.0, 1.0);
    return static_cast<int>(std::lround(fraction * length));
}

// What an axis needs beside the plot area. The labels of both axes read away from it.
int room_for_lettering(const AxisTicks& ticks) {
    int widest = 0;
    for (int index = 0; index <= ticks.steps; ++index) {
        widest = std::max(widest, text_width(label_font, tick_label(ticks, index)));
    }
    return font_metrics(title_font).line_height + axis_margin + widest;
}

struct MajorTick {
    double value;
    std::string label;
};

// On a short axis only every second or third tick is kept, so that the labels do not collide.
std::vector<MajorTick> major_ticks(const AxisTicks& ticks, int length) {
    // At 100 pixels and 20 steps the ticks are 5 apart, and a label 12 high needs 12 / 5 of them,
    // rounded up to 3. Ticks 0, 3 and so on to 18 are kept, and the last one, 20, gets no label.
    const double spacing = static_cast<double>(length) / ticks.steps;
    const int stride = static_cast<int>(std::ceil(label_font.height / spacing));
    std::vector<MajorTick> kept;
    for (int index = 0; index <= ticks.steps; index += stride) {
        kept.push_back({ticks.first + index * ticks.step, tick_label(ticks, index)});
    }
    return kept;
}

// None where they would merge into a bar.
std::vector<double> minor_ticks(const AxisTicks& ticks, int length) {
    // Rounded, because a quotient of fractions may miss the whole number by a little. Fifty minor
    // steps need at least 200 pixels.
    const int count = static_cast<int>(std::lround(ticks.span() / ticks.minor_step));
    std::vector<double> values;
    if (count * closest_minor_ticks <= length) {
        for (int index = 0; index <= count; ++index) {
            values.push_back(ticks.first + index * ticks.minor_step);
        }
    }
    return values;
}

void draw_tick_and_grid_line(Canvas& canvas, Point tick_end, Point on_axis, Point far_side) {
    canvas.set_pen(axis_pen);
    canvas.line(on_axis, tick_end);
    canvas.set_pen(grid_pen);
    canvas.line(on_axis, far_side);
}

void draw_y_axis(Canvas& canvas, const PlotFrame& frame, const std::string& title) {
    const auto [left, top, right, bottom] = frame.area;
    draw_centred_title(canvas, {text_gap, (top + bottom) / 2}, top - title_overhang, title,
                       vertical_title_font);
    canvas.set_pen(axis_pen);
    canvas.line({left, bottom}, {left, top});

    canvas.set_pen(minor_pen);
    for (const double value : minor_ticks(frame.y, y_length(frame.area))) {
        const int y = frame.y_pixel(value);
        canvas.line({left, y}, {left - minor_tick_length, y});
    }

    canvas.set_font(label_font);
    const int half_line = canvas.metrics().line_height / 2;
    const int tick_end = left - major_tick_length;
    for (const auto& [value, label] : major_ticks(frame.y, y_length(frame.area))) {
        const int y = frame.y_pixel(value);
        draw_tick_and_grid_line(canvas, {tick_end, y}, {left, y}, {right, y});
        canvas.text({tick_end - text_gap - canvas.text_width(label), y - half_line}, label);
    }
}

void draw_x_axis(Canvas& canvas, const PlotFrame& frame, const std::string& title) {
    const auto [left, top, right, bottom] = frame.area;
    // Serves twice: as the title's distance from the canvas's lower edge, and as the leftmost
    // place where it may start, which keeps it clear of the y axis title's column.
    const int title_room = font_metrics(title_font).line_height + text_gap;
    const Point title_middle{(left + right) / 2, canvas.size().height - title_room};
    draw_centred_title(canvas, title_middle, title_room, title, title_font);
    canvas.set_pen(axis_pen);
    canvas.line({left, bottom}, {right, bottom});

    canvas.set_pen(minor_pen);
    for (const double value : minor_ticks(frame.x, x_length(frame.area))) {
        const int x = frame.x_pixel(value);
        canvas.line({x, bottom}, {x, bottom + minor_tick_length});
    }

    canvas.set_font(vertical_label_font);
    const int half_line = canvas.metrics().line_height / 2;
    const int tick_end = bottom + major_tick_length;
    for (const auto& [value, label] : major_ticks(frame.x, x_length(frame.area))) {
        const int x = frame.x_pixel(value);
        draw_tick_and_grid_line(canvas, {x, tick_end}, {x, bottom}, {x, top});
        // Vertical text is drawn from its lower end upwards, so the starting point lies a label's
        // width below the gap.
        canvas.text({x - half_line, tick_end + text_gap + canvas.text_width(label)}, label);
    }
}

} // namespace

int PlotFrame::x_pixel(double value) const {
    return area.left + axis_margin + pixels_along(x, x_length(area), value);
}

// Pixels count downwards, so larger values are subtracted from the bottom edge.
int PlotFrame::y_pixel(double value) const {
    return area.bottom - axis_margin - pixels_along(y, y_length(area), value);
}

std::optional<PlotFrame> draw_axes(Canvas& canvas, int top, const Axis& x, const Axis& y) {
    const platform::Rect area{.left = room_for_lettering(y.ticks),
                              .top = top,
                              .right = canvas.size().width - axis_margin,
                              .bottom = canvas.size().height - room_for_lettering(x.ticks)};
    // Checked before the first stroke, so that a refused canvas stays untouched. It also keeps the
    // lengths positive, which matters because major_ticks divides by the spacing they give.
    if (x_length(area) < shortest_axis || y_length(area) < shortest_axis) {
        return std::nullopt;
    }
    const PlotFrame frame{area, x.ticks, y.ticks};
    draw_y_axis(canvas, frame, y.title);
    draw_x_axis(canvas, frame, x.title);
    return frame;
}

} // namespace plot
