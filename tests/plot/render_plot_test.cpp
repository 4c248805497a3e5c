/*
 * Plots built by hand are drawn on a canvas that records its calls, and the tests read those calls
 * back instead of comparing pixels. `points_drawn` runs only the drawing of points, on axes of
 * known scale, so expected pixels can be worked out on paper. `rendered` runs the full plot for a
 * chosen window size. The layout test at the end turns each text into a box, then checks that
 * texts stay apart and that texts and lines stay on the sheet, even for values near the limits of
 * float.
 */
#include "plot/render_plot.h"

#include "driver/driver.h"
#include "plot/drawing/points.h"
#include "plot/small_plots.h"

#include <gmock/gmock.h>

namespace plot {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Starts the application before making the canvas. This happens for each drawing, so the start has
// to bear repetition within one program.
Drawing rendered(const SmallPlot& plot, Size size = {800, 600}) {
    driver::start_application();
    Canvas canvas(size);
    render_plot(canvas, plot.view, plot.sources());
    return canvas.drawing();
}

std::vector<std::string> words_of(const Drawing& drawing) {
    std::vector<std::string> words;
    for (const Text& text : calls_of<Text>(drawing)) {
        words.push_back(text.text);
    }
    return words;
}

// Both axes run from 0 to 10, at 10 pixels each: x from pixel 15, y up from pixel 115.
Drawing points_drawn(const PlotSeries& series, const PlotView& view) {
    Canvas canvas({130, 130});
    draw_points(canvas, {{0, 0, 130, 130}, {.steps = 10}, {.steps = 10}}, series, view);
    return canvas.drawing();
}

TEST(PlotPoints, ThoseBeyondTheUsersWindowGoToItsEdgeOrAreLeftOut) {
    // With scaling active, 2 to 8 is the user's window on both axes. The point at x 1 is dropped,
    // while y 9 and y 1 are moved to the edges at pixels 0 and 123. The point (3, 5) stays at 15 +
    // 30 = 45 and 115 - 50 = 65.
    const PlotSeries series{.models = {{{1, 5}, {3, 5}, {4, 9}, {5, 1}}}, .x = {2, 8}, .y = {2, 8}};
    std::vector<Point> centres;
    for (const Rectangle& square :
         calls_of<Rectangle>(points_drawn(series, {.scaling = {.active = true}}))) {
        // A square starts 2 pixels left of and above its centre.
        centres.push_back({square.box.left + 2, square.box.top + 2});
    }
    EXPECT_THAT(centres, ElementsAre(Point{45, 65}, Point{55, 0}, Point{65, 123}));
}

TEST(PlotPoints, PredictionLinesRunFromTheLastFitToTheFirstInfinity) {
    const Series model{
        {1, 1}, {2, 2, false, true}, {3, 4, true}, {4, infinity, true}, {5, infinity, true}};
    // The empty first entry moves the model to the second place, where green is the expected
    // colour.
    const Drawing drawing = points_drawn({.models = {{}, model}, .x = {0, 10}, .y = {0, 10}},
                                         {.prediction_style = PredictionStyle::line});
    const Pen green{{0, 255, 0}};
    const Pen dotted{green.colour, 1, LineStyle::dot};
    std::vector<Line> lines = calls_of<Line>(drawing);
    EXPECT_THAT(lines, Contains(Line{{33, 83}, {37, 83}, green})); // the end mark's upper bar
    std::erase_if(lines, [&](const Line& line) { return line.pen != dotted; });
    EXPECT_THAT(lines,
                ElementsAre(Line{{35, 95}, {45, 75}, dotted}, Line{{45, 75}, {55, 0}, dotted}));
    // The infinity at x 4 becomes two circles that touch at pixel 55 on the top edge. The one at x
    // 5 gets neither line nor circles.
    EXPECT_THAT(calls_of<Ellipse>(drawing),
                ElementsAre(Ellipse{{51, -2, 55, 2}, green}, Ellipse{{55, -2, 59, 2}, green}));
}

TEST(PlotPoints, TheDiagonalIsCutToTheWindow) {
    const PlotView view{.display_kind = PlotDisplayKind::bias, .scaling = {.active = true}};
    // The two ranges share only 5 to 6, so the diagonal runs from (5, 5) to (6, 6). Below, x ends
    // at 4 before y starts at 5, and nothing may be drawn.
    EXPECT_THAT(calls_of<Line>(points_drawn({.x = {2, 6}, .y = {5, 9}}, view)),
                ElementsAre(Line{{65, 65}, {75, 55}, {}}));
    EXPECT_THAT(points_drawn({.x = {2, 4}, .y = {5, 9}}, view).calls, testing::IsEmpty());
}

TEST(RenderPlot, InfinitePredictionsAreExplainedAndCallForANotice) {
    SmallPlot plot = small_times_plot();
    EXPECT_THAT(words_of(rendered(plot)), Not(Contains("Point at infinity")));
    EXPECT_FALSE(infinite_prediction_notice(plot.view, plot.sources()));

    plot.results.sets[1].blocks.results.back().prediction = execution::infinite;
    EXPECT_THAT(words_of(rendered(plot)), Contains("Point at infinity"));
    EXPECT_EQ(infinite_prediction_notice(plot.view, plot.sources()).value().text,
              "The following models predict there are less than 1 failures remaining in the "
              "software after failure number 15\n\nB\n");

    plot.view.display_kind = PlotDisplayKind::bias;
    EXPECT_FALSE(infinite_prediction_notice(plot.view, plot.sources()));
}

TEST(RenderPlot, ALongFilterHistoryKeepsItsEnd) {
    SmallPlot plot = small_times_plot();
    plot.data.filter_history.assign(23, workspace::Filter::scale);
    plot.data.filter_history.push_back(workspace::Filter::hann);
    // The text is shortened at the front, so the filters applied last stay readable.
    EXPECT_THAT(words_of(rendered(plot, {400, 300})),
                Contains(AllOf(testing::StartsWith("..."), testing::EndsWith("scal|hann"))));
}

// The em square of a text: what its letters can cover.
Rect box_of(const Text& text) {
    const auto [x, y] = text.at;
    const int length = text_width(text.font, text.text);
    // Vertical text starts at its bottom end and runs upwards, so its length is taken off y.
    return text.font.vertical ? Rect{x, y - length, x + text.font.height, y}
                              : Rect{x, y, x + length, y + text.font.height};
}

bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so boxes that merely share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void expect_tidy(const Drawing& drawing) {
    const auto on_sheet = [&](Point at) {
        return at.x >= 0 && at.y >= 0 && at.x <= drawing.size.width && at.y <= drawing.size.height;
    };
    for (const Line& line : calls_of<Line>(drawing)) {
        // A failed ASSERT leaves only this function; the calling test goes on with its next size.
        ASSERT_TRUE(on_sheet(line.from) && on_sheet(line.to));
    }
    std::vector<Rect> taken;
    for (const Text& text : calls_of<Text>(drawing)) {
        const Rect box = box_of(text);
        ASSERT_TRUE(on_sheet({box.left, box.top}) && on_sheet({box.right, box.bottom}))
            << text.text;
        for (const Rect& other : taken) {
            ASSERT_FALSE(overlap(box, other)) << text.text;
        }
        taken.push_back(box);
    }
}

SmallPlot with_extreme_values(SmallPlot plot) {
    // Differences such as 2.9e38 - (-2e38) and quotients such as -2e38 / 1e-38 are beyond the
    // range of float.
    const std::array<float, 5> extremes{0, -2e38F, 1e-38F, 2.9e38F, execution::infinite};
    for (std::size_t i = 0; i < extremes.size(); ++i) {
        if (holds_counts(plot.data.working)) {
            plot.data.working.counts[i].failures[0] = extremes[i];
            // The index runs 0, 2, 4, 1, 3, so each extreme serves once as a length: 0 failures
            // meet length 0, and -2e38 meets 1e-38.
            plot.data.working.counts[i].length = extremes[(2 * i) % extremes.size()];
        } else {
            plot.data.working.times[i].time = extremes[i];
        }
        plot.results.sets[0].blocks.results[i].prediction = extremes[i];
        plot.results.sets[0].blocks.curves[i] = {extremes[i], extremes[i], extremes[i]};
    }
    plot.state.results_stale = true;
    plot.data.filter_history = {workspace::Filter::exponential};
    plot.view.prediction_style = PredictionStyle::line;
    return plot;
}

TEST(RenderPlot, NothingOverlapsOrLeavesTheWindowAtAnySize) {
    const SmallPlot times = small_times_plot();
    const SmallPlot counts = small_counts_plot();
    for (SmallPlot plot :
         {times, counts, with_extreme_values(times), with_extreme_values(counts)}) {
        // The kinds include those without an axis for the data type at hand, which must be drawn
        // tidily too.
        for (std::size_t kind = 0; kind < display_kind_count; ++kind) {
            plot.view.display_kind = PlotDisplayKind(kind);
            for (const Size size :
                 {Size{1200, 800}, Size{420, 300}, Size{240, 230}, Size{340, 270}, Size{0, 0}}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << ", width " << size.width);
                expect_tidy(rendered(plot, size));
            }
        }
    }
}

} // namespace
} // namespace plot
