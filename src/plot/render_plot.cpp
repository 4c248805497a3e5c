/*
 * Draws a plot from top to bottom: the series fix the range of both axes, the legend takes the top
 * of the canvas, and the axes get what is left below it. The points come last, placed by the frame
 * that the axes return. A separate function words the notice about infinite predictions.
 */
#include "plot/render_plot.h"

#include "plot/drawing/axes.h"
#include "plot/drawing/legend.h"
#include "plot/drawing/points.h"
#include "plot/drawing/titles.h"
#include "plot/series/model_series.h"
#include "plot/series/plot_series.h"
#include "resources/plot_captions.h"
#include "ui/messages.h"

namespace plot {

void render_plot(platform::Canvas& canvas, const PlotView& view, const PlotSources& sources) {
    const PlotDisplayKind kind = view.display_kind;
    const workspace::FailureData& data = sources.data.working;
    const XAxis x_axis = x_axis_of(kind, data.type);
    if (x_axis == XAxis::none) {
        return;
    }
    const PlotSeries series = build_series(view, sources);
    const auto layout_x_axis = x_axis == XAxis::number ? layout_integer_axis : layout_float_axis;
    const Axis x{layout_x_axis(series.x.low, series.x.width()), x_axis_title(kind, data)};
    const Axis y{layout_float_axis(series.y.low, series.y.width()), y_axis_title(kind, sources)};

    const int below_legend = draw_plot_legend(canvas, 0, legend_contents(view, sources), view);
    // Without a frame there is nothing to place points in, so only the points are skipped and the
    // legend stays.
    if (const std::optional<PlotFrame> frame = draw_axes(canvas, below_legend, x, y)) {
        draw_points(canvas, *frame, series, view);
    }
}

std::optional<platform::Message> infinite_prediction_notice(const PlotView& view,
                                                            const PlotSources& sources) {
    std::string names;
    for (const execution::ResultSet* set : shown_sets(view, sources)) {
        // The results are dereferenced untested, so shown_sets must yield nothing while they are
        // null.
        if (has_infinite_prediction(*sources.results, *set)) {
            names += set->name + "\n";
        }
    }
    if (names.empty() || !shows_data(view.display_kind)) {
        return std::nullopt;
    }
    // At least one name was collected, so the results can't be null here.
    const execution::ModelledData& modelled = sources.results->modelled;
    platform::Message notice =
        ui::filled(resources::too_few_failures_remain, modelled.snapshot.predictions,
                   modelled.point_number(modelled.snapshot.last_step()));
    notice.text += names;
    return notice;
}

} // namespace plot
