/*
 * Draws a boxed legend with the data's entry, a row for each model and one for filter tags, and
 * returns the height at which the plot area can begin. draw_plot_legend first picks a font, then
 * takes the box's width from the contents, and passes one Row through the writing functions, which
 * move it down as they finish. The frame comes last, because its height is known only then. Widths
 * are measured in the canvas's current font, which must therefore be the one in Row.
 */
#include "plot/drawing/legend.h"

#include "plot/drawing/lettering.h"
#include "plot/drawing/markers.h"
#include "resources/plot_captions.h"

#include <algorithm>

namespace plot {
namespace {

namespace text = resources::legend_text;
using platform::Canvas;

constexpr int gap_above = 5;
// Has to hold the frame's padding of 3 and its shadow of 3 more; the y axis title rises 10 pixels
// into the rest.
constexpr int gap_below = 20;
constexpr int side_room = 20; // for the frame, its shadow and a margin
constexpr int padding = 3;
constexpr int shadow_depth = 3;
constexpr int text_indent = 10; // from a marker's centre to its text
constexpr int column_gap = 10;
constexpr int sample_column = 25; // of a prediction line's sample, in characters
constexpr int sample_length = 10;

// The row being written. Markers are centred on `left`.
struct Row {
    int left;
    int right;
    int top;
    int height;
    platform::Font font;

    int middle() const { return top + height / 2; }
    void advance() { top += height; }
};

// Returns where the text ends.
int write(Canvas& canvas, const Row& row, int x, const std::string& words,
          CutAt side = CutAt::end) {
    const std::string fitting = shortened(words, row.font, row.right - x, side);
    if (!fitting.empty()) {
        canvas.text({x, row.top}, fitting);
    }
    return x + canvas.text_width(fitting);
}

int write_entry(Canvas& canvas, const Row& row, int x, const SeriesStyle& style,
                const std::string& words) {
    canvas.set_pen(style.pen);
    draw_marker(canvas, {x, row.middle()}, style.marker);
    return write(canvas, row, x + text_indent, words);
}

int widest(const Canvas& canvas, const LegendContents& legend, std::string ModelLegend::*column) {
    int width = 0;
    for (const ModelLegend& model : legend.models) {
        width = std::max(width, canvas.text_width(model.*column));
    }
    return width;
}

// A statistic with its end cut off would mislead, so a narrow window gets smaller letters first.
platform::Font legend_font(Canvas& canvas, const LegendContents& legend, int room) {
    // Selects label_font for measuring and leaves it selected, so the caller must set the returned
    // font before it draws.
    canvas.set_font(label_font);
    const int model_row =
        widest(canvas, legend, &ModelLegend::name) + widest(canvas, legend, &ModelLegend::remark);
    // A row 600 wide with a room of 500 has 477 left after indent, gap and padding, so the height
    // falls from 12 to 12 * 477 / 600, which is 9.
    return fitted_font(label_font, std::max(model_row, canvas.text_width(legend.data_label)),
                       room - text_indent - column_gap - padding);
}

int preferred_width(const Canvas& canvas, const LegendContents& legend) {
    int preferred = 0;
    if (!legend.data_label.empty()) {
        // The data row needs 40 pixels beside its texts: two indents and a double column gap. The
        // fifth indent is to spare. Room for the infinity entry is kept even when that entry is
        // absent.
        preferred = 5 * text_indent + canvas.text_width(legend.data_label) +
                    canvas.text_width(text::gap_before_infinity) +
                    canvas.text_width(text::point_at_infinity);
    }
    if (!legend.models.empty()) {
        // At least the width of widest_remark, so that the box does not grow and shrink with
        // shorter remarks.
        const int remarks = std::max(canvas.text_width(text::widest_remark),
                                     widest(canvas, legend, &ModelLegend::remark));
        const int model_row = widest(canvas, legend, &ModelLegend::name) + column_gap + remarks;
        preferred = std::max(preferred, 2 * text_indent + model_row);
    }
    if (!legend.filter_tags.empty()) {
        preferred = std::max(preferred, canvas.text_width(text::filters) +
                                            canvas.text_width(legend.filter_tags));
    }
    return preferred;
}

void write_data_row(Canvas& canvas, Row& row, const LegendContents& legend, const PlotView& view) {
    const int end =
        write_entry(canvas, row, row.left, data_style(view.current_colours), legend.data_label);
    if (legend.explains_infinity) {
        // The furthest right that the sign can stand with its text whole. If the label ends at 200
        // and the spacing asks for 250, a limit of 230 is used instead, while 210 is closer than
        // 20 pixels and sends the entry to a row of its own.
        const int rightmost = row.right - text_indent - canvas.text_width(text::point_at_infinity);
        int x = std::min(end + 2 * column_gap + canvas.text_width(text::gap_before_infinity),
                         rightmost);
        if (x < end + 2 * column_gap) {
            row.advance();
            x = row.left;
        }
        write_entry(canvas, row, x, {Marker::infinity_sign, {}, {}}, text::point_at_infinity);
    }
    row.advance();
}

// Goes in its column unless the text reaches that far or the box ends sooner.
void draw_line_sample(Canvas& canvas, const Row& row, int text_end, const platform::Pen& pen) {
    const int character = canvas.metrics().average_width;
    const int length = sample_length * character;
    const int column = row.left + text_indent + sample_column * character;
    // With characters 6 wide and left at 100, the sample is 60 long and its column is at 260. A
    // right edge at 300 pulls it back to 240; text ending at 250 pushes it to 260, which leaves 40
    // pixels, and text ending at 290 leaves none.
    const int from = std::max(text_end + column_gap, std::min(column, row.right - length));
    const int to = std::min(from + length, row.right);
    if (from < to) {
        canvas.set_pen(pen);
        canvas.line({from, row.middle()}, {to, row.middle()});
    }
}

void write_model_rows(Canvas& canvas, Row& row, const LegendContents& legend,
                      const PlotView& view) {
    // Remarks start in one column behind the longest name. A model without a remark uses the end
    // of the names as its text end, so that line samples do not depend on its own name's length.
    const int names_end = row.left + text_indent + widest(canvas, legend, &ModelLegend::name);
    for (std::size_t set = 0; set < legend.models.size(); ++set) {
        const ModelLegend& model = legend.models[set];
        const SeriesStyle style = model_style(view.current_colours, set);
        write_entry(canvas, row, row.left, style, model.name);
        const int end = model.remark.empty()
                            ? names_end
                            : write(canvas, row, names_end + column_gap, model.remark);
        if (view.prediction_style == PredictionStyle::line && shows_data(view.display_kind)) {
            draw_line_sample(canvas, row, end, style.line_pen);
        }
        row.advance();
    }
}

// Too many tags lose their start: the latest filters matter most.
void write_filter_row(Canvas& canvas, Row& row, const std::string& tags) {
    const int end = write(canvas, row, row.left, text::filters);
    write(canvas, row, end, tags, CutAt::start);
    row.advance();
}

void draw_legend_frame(Canvas& canvas, const platform::Rect& box) {
    canvas.set_pen({});
    canvas.rectangle(box);
    for (int depth = 1; depth <= shadow_depth; ++depth) {
        const platform::Point corner{box.left - depth, box.bottom + depth};
        canvas.line({corner.x, box.top + depth}, corner);
        canvas.line(corner, {box.right - depth, corner.y});
    }
}

} // namespace

int draw_plot_legend(Canvas& canvas, int top, const LegendContents& legend, const PlotView& view) {
    const int first_row = top + gap_above;
    const int room = canvas.size().width - 2 * side_room;
    const platform::Font font = legend_font(canvas, legend, room);
    canvas.set_font(font);
    const int box_width = std::min(preferred_width(canvas, legend), room);
    // An empty legend, or a canvas no wider than 40 pixels, gets no box, but the gaps above and
    // below are kept.
    if (box_width <= 0) {
        return first_row + gap_below;
    }
    const int left = (canvas.size().width - box_width) / 2;
    Row row{left, left + box_width, first_row, canvas.metrics().line_height, font};

    if (!legend.data_label.empty()) {
        write_data_row(canvas, row, legend, view);
    }
    write_model_rows(canvas, row, legend, view);
    if (!legend.filter_tags.empty()) {
        write_filter_row(canvas, row, legend.filter_tags);
    }
    // Widened by 10 on the left, since markers are centred on row.left and reach beyond it.
    draw_legend_frame(canvas, {row.left - text_indent, first_row - padding, row.right + padding,
                               row.top + padding});
    return row.top + gap_below;
}

} // namespace plot
