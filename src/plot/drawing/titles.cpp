/*
 * Chooses the captions of the two axes. Each function works out from the display kind which axis
 * or quantity is drawn, picks the matching caption, and puts the data's unit into those that take
 * one. Where there is no axis or quantity, the result is an empty string.
 */
#include "plot/drawing/titles.h"

#include "resources/plot_captions.h"
#include "support/numbers.h"

namespace plot {
namespace {

namespace title = resources::axis_title;
using support::format;

// "Hours" becomes "Hour ". The unknown unit has no plural to drop.
std::string singular(std::string unit) {
    // An empty name fails this test, so back() is never called without a character to replace.
    if (unit.ends_with('s')) {
        unit.back() = ' ';
    }
    return unit;
}

} // namespace

std::string x_axis_title(PlotDisplayKind kind, const workspace::FailureData& data) {
    switch (x_axis_of(kind, data.type)) {
    case XAxis::number:
        // Count data are numbered by interval whatever the display, so this test comes before the
        // choice between the two failure captions.
        if (holds_counts(data)) {
            return title::interval_number;
        }
        return shows_data(kind) ? title::failure_number : title::evaluated_failure_number;
    case XAxis::elapsed_time:
        return format(holds_counts(data) ? title::elapsed_intervals : title::elapsed_times,
                      unit_name(data.unit).c_str());
    case XAxis::probability:
        return kind == PlotDisplayKind::bias ? title::u : title::y;
    case XAxis::none:
        break;
    }
    return {};
}

std::string y_axis_title(PlotDisplayKind kind, const PlotSources& sources) {
    const workspace::FailureData& data = sources.data.working;
    const std::string unit = unit_name(data.unit);
    // Holds only for count data drawn over elapsed time. Failure times keep the plain captions on
    // either x axis.
    const bool by_time = holds_counts(data) && x_axis_of(kind, data.type) == XAxis::elapsed_time;
    switch (quantity_of(kind)) {
    case Quantity::time_between_failures:
        return format(by_time ? title::times_by_time : title::times, unit.c_str());
    case Quantity::failure_count:
        return title::counts;
    case Quantity::intensity:
        // The temporary string lives until the whole expression ends, so the pointer stays valid
        // while format reads it.
        return format(title::intensity, singular(unit).c_str());
    case Quantity::interval_length:
        return format(by_time ? title::lengths_by_time : title::lengths, unit.c_str());
    case Quantity::cumulative_failures:
    case Quantity::cumulative_from_start:
        return title::cumulative;
    case Quantity::reliability:
        return format(by_time ? title::reliability_by_time : title::reliability,
                      reliability_interval(sources.state, data.type).length, unit.c_str());
    case Quantity::u_plot:
        return title::u_distribution;
    case Quantity::y_plot:
        return title::y_distribution;
    case Quantity::prequential_likelihood:
        return title::prequential_likelihood;
    case Quantity::relative_accuracy:
        return title::relative_accuracy;
    case Quantity::u_in_time_order:
        return title::failure_probability;
    case Quantity::none:
        break;
    }
    return {};
}

} // namespace plot
