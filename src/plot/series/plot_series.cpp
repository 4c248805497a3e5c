/*
 * Gathers the points and axis ranges of one display. `build_series` starts with ranges that are
 * turned inside out, widens them to the least span of the display, then to the observations and
 * the model points, and finally lets the user's scaling replace them. That order matters, because
 * widening after the scaling would stretch the window that the user chose. `shown_sets` decides
 * which results belong to the view, and `drawn_sets` adds the switch that hides results.
 */
#include "plot/series/plot_series.h"

#include "plot/series/data_series.h"
#include "plot/series/model_series.h"

#include <algorithm>
#include <cmath>

namespace plot {
namespace {

// A new range has its low end at infinity and its high end at minus infinity, so the first finite
// value becomes both. Infinite values are passed over, as they would leave the axis without a
// usable width.
void widen(ValueRange& range, double value) {
    if (std::isfinite(value)) {
        range.low = std::min(range.low, value);
        range.high = std::max(range.high, value);
    }
}

void widen_to_hold(PlotSeries& plot, const Series& series) {
    for (const SeriesPoint& point : series) {
        widen(plot.x, point.x);
        widen(plot.y, point.y);
    }
}

// What the axes span even without a point.
void widen_to_least_ranges(PlotSeries& plot, PlotDisplayKind kind,
                           const workspace::FailureData& data) {
    const XAxis x_axis = x_axis_of(kind, data.type);
    const Quantity quantity = quantity_of(kind);
    if (x_axis == XAxis::number) {
        for (const workspace::FailureTimeRecord& failure : data.times) {
            widen(plot.x, failure.number);
        }
        for (const workspace::FailureCountRecord& interval : data.counts) {
            widen(plot.x, interval.number);
        }
    } else {
        widen(plot.x, 0);
    }
    if (x_axis == XAxis::probability) {
        widen(plot.x, 1);
    }

    // Cumulative failures from times are plotted as the failures' own numbers, which may start
    // well above 1. Forcing 0 onto the axis would then squeeze the curve.
    const bool plots_failure_numbers =
        quantity == Quantity::cumulative_failures && !holds_counts(data);
    if (!plots_failure_numbers) {
        widen(plot.y, 0);
    }
    if (x_axis == XAxis::probability || quantity == Quantity::u_in_time_order) {
        widen(plot.y, 1);
    }
}

// The axes make room for all observations, also those that are not drawn, so that they keep still
// when the user moves the start of the range or hides the data.
void add_data(PlotSeries& plot, const PlotView& view, const PlotSources& sources) {
    const Series all = data_series(view.display_kind, sources.data.working, sources.state);
    widen_to_hold(plot, all);
    if (!view.draw_data) {
        return;
    }
    // Cumulative failures are drawn from the first observation; the other displays begin with the
    // range.
    const bool from_the_start = quantity_of(view.display_kind) == Quantity::cumulative_failures;
    const int before_range = from_the_start ? 0 : sources.state.range.first - 1;
    // A range that starts at 4 drops the first 3 points. The clamp keeps the iterator inside the
    // series when the range starts beyond the data.
    plot.data.assign(all.begin() + std::clamp<std::ptrdiff_t>(before_range, 0, std::ssize(all)),
                     all.end());
}

void add_models(PlotSeries& plot, const PlotView& view, const PlotSources& sources) {
    const PlotDisplayKind kind = view.display_kind;
    const auto sets = drawn_sets(view, sources);
    for (const execution::ResultSet* set : sets) {
        // Evaluation plots get the whole list of sets too, since relative accuracy measures each
        // against the others.
        plot.models.push_back(shows_data(kind)
                                  ? fitted_series(kind, *sources.results, *set)
                                  : evaluation_series(kind, *sources.results, *set, sets));
        widen_to_hold(plot, plot.models.back());
    }
}

void apply_scaling(PlotSeries& plot, const AxisScalingRecord& scaling, XAxis x_axis) {
    // The scaling keeps separate limits for numbered axes and for the rest, so the kind of axis
    // decides which pair is read.
    if (x_axis == XAxis::number) {
        plot.x = {static_cast<double>(scaling.x_first), static_cast<double>(scaling.x_last)};
    } else {
        plot.x = {scaling.x_start, scaling.x_end};
    }
    plot.y = {scaling.y_start, scaling.y_end};
}

} // namespace

std::vector<const execution::ResultSet*> shown_sets(const PlotView& view,
                                                    const PlotSources& sources) {
    std::vector<const execution::ResultSet*> sets;
    // Results of a run on the other type of data are treated as absent, since their points would
    // not fit the axes.
    if (!sources.results || sources.results->snapshot().data_type != sources.data.working.type) {
        return sets;
    }
    for (const std::string& name : view.shown_names) {
        const execution::ResultSet* set = sources.results->find(name);
        // Names without a result set are passed over and do not use up a place under the limit.
        if (set && sets.size() < most_shown_sets) {
            sets.push_back(set);
        }
    }
    return sets;
}

std::vector<const execution::ResultSet*> drawn_sets(const PlotView& view,
                                                    const PlotSources& sources) {
    if (!view.draw_results) {
        return {};
    }
    return shown_sets(view, sources);
}

// Model points widen the axes even where the data is hidden, and an infinite one stays in its
// series without affecting them.
PlotSeries build_series(const PlotView& view, const PlotSources& sources) {
    const workspace::FailureData& data = sources.data.working;
    PlotSeries plot;
    widen_to_least_ranges(plot, view.display_kind, data);
    if (shows_data(view.display_kind)) {
        add_data(plot, view, sources);
    }
    add_models(plot, view, sources);
    if (view.scaling.active) {
        apply_scaling(plot, view.scaling, x_axis_of(view.display_kind, data.type));
    }
    return plot;
}

} // namespace plot
