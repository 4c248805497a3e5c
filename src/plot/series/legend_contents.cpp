/*
 * Assembles the words above a plot from the view, the working data and the finished run. The sets
 * come from `drawn_sets`, so the legend names the same ones, in the same order, as the curves. A
 * data plot remarks only on sets that cannot be displayed, while an evaluation plot gives the
 * statistic of its quantity. The run is dereferenced only while going through those sets, and
 * there are none without a run.
 */
#include "plot/series/legend_contents.h"

#include "plot/series/model_series.h"
#include "plot/series/plot_series.h"
#include "resources/plot_captions.h"
#include "support/numbers.h"

#include <algorithm>

namespace plot {
namespace {

namespace text = resources::legend_text;

std::string evaluation_remark(Quantity quantity, const execution::FinishedResults& results,
                              const execution::ResultSet& set, ShownSets shown) {
    const std::size_t evaluated = results.evaluated(set).size();
    // Has to come before the switch: relative accuracy takes `evaluated - 1`, which would wrap
    // around for an unsigned 0.
    if (evaluated == 0) {
        return text::incomplete_analysis;
    }
    constexpr auto significant = execution::KolmogorovResult::significant;
    const execution::ModelStatusRecord& status = set.blocks.status;
    switch (quantity) {
    case Quantity::u_plot:
        return support::format(status.biased == significant ? text::biased : text::unbiased,
                               status.bias_distance);
    case Quantity::y_plot:
        return support::format(status.trend == significant ? text::trend : text::no_trend,
                               status.trend_distance);
    case Quantity::prequential_likelihood:
        return text::final_likelihood + (execution::is_infinite(status.final_likelihood)
                                             ? text::infinity
                                             : support::fixed(status.final_likelihood));
    case Quantity::relative_accuracy: {
        // The last evaluated point, so the weight takes in all the observations evaluated.
        const double weight = relative_weight(results, set, shown, evaluated - 1);
        // An exact comparison works because the cap is returned as the constant itself, not as a
        // computed value.
        const bool capped = weight == largest_relative_weight;
        return (capped ? text::relative_weight_above : text::relative_weight) +
               support::exponential(weight);
    }
    default:
        return {};
    }
}

std::string format_model_legend(PlotDisplayKind kind, const execution::FinishedResults& results,
                                const execution::ResultSet& set, ShownSets shown) {
    if (shows_data(kind)) {
        return set.is_displayable() ? "" : text::invalid_estimates;
    }
    return evaluation_remark(quantity_of(kind), results, set, shown);
}

// Whether the plot divides by a count of 0 before the end of the modelling range.
bool check_zero_failure_intervals(PlotDisplayKind kind, const PlotSources& sources) {
    if (quantity_of(kind) != Quantity::time_between_failures) {
        return false;
    }
    const workspace::ModelRange& range = sources.state.range;
    // Counts from 1 to match the range. With a range of 3 to 6, a count of 0 matters at positions
    // 3, 4 and 5, but not at 6.
    int position = 0;
    for (const workspace::FailureCountRecord& interval : sources.data.working.counts) {
        ++position;
        if (position >= range.first && position < range.last && interval.failures[0] == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

LegendContents legend_contents(const PlotView& view, const PlotSources& sources) {
    const PlotDisplayKind kind = view.display_kind;
    const auto sets = drawn_sets(view, sources);

    LegendContents legend{.filter_tags = format_filter_tags(sources.data)};
    for (const execution::ResultSet* set : sets) {
        legend.models.push_back(
            {set->name, format_model_legend(kind, *sources.results, *set, sets)});
    }
    if (shows_data(kind)) {
        // Staleness counts only while results exist; without them the plain label is used.
        const bool stale = sources.state.results_exist && sources.state.results_stale;
        legend.data_label = stale ? text::changed_raw_data : text::raw_data;
        // Either source is enough: a zero count in the data or an infinite prediction in a drawn
        // set.
        legend.explains_infinity = check_zero_failure_intervals(kind, sources) ||
                                   std::ranges::any_of(sets, [&](const auto* set) {
                                       return has_infinite_prediction(*sources.results, *set);
                                   });
    }
    return legend;
}

} // namespace plot
