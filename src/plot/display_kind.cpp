/*
 * Answers what a display kind is called and what its two axes measure, from one constant table
 * indexed by the kind's numeric value. The x axis also depends on the type of data, so a row holds
 * one axis for times between failures and one for failure counts. A kind that a type of data lacks
 * gives XAxis::none, as text displays do for both types.
 */
#include "plot/display_kind.h"

#include "resources/plot_captions.h"

#include <array>

namespace plot {
namespace {

// The defaults are those of a text display, so its row needs a title alone.
struct Display {
    const char* title;
    Quantity quantity = Quantity::none;
    XAxis for_times = XAxis::none;
    XAxis for_counts = XAxis::none;
};

namespace title = resources::display_title;
using enum XAxis;

// In the order of PlotDisplayKind.
constexpr std::array<Display, display_kind_count> displays{{
    {title::times, Quantity::time_between_failures, number, none},
    {title::counts, Quantity::failure_count, none, number},
    {title::intensity, Quantity::intensity, none, number},
    {title::intensity, Quantity::intensity, elapsed_time, none},
    {title::lengths, Quantity::interval_length, none, number},
    {title::cumulative, Quantity::cumulative_failures, elapsed_time, number},
    {title::cumulative_from_start, Quantity::cumulative_from_start, elapsed_time, number},
    {title::times, Quantity::time_between_failures, none, number},
    {title::times, Quantity::time_between_failures, none, elapsed_time},
    {title::counts, Quantity::failure_count, none, elapsed_time},
    {title::intensity, Quantity::intensity, none, elapsed_time},
    {title::lengths, Quantity::interval_length, none, elapsed_time},
    {title::cumulative, Quantity::cumulative_failures, none, elapsed_time},
    {title::cumulative_from_start, Quantity::cumulative_from_start, none, elapsed_time},
    {title::reliability, Quantity::reliability, none, elapsed_time},
    {title::reliability, Quantity::reliability, elapsed_time, number},
    {title::bias, Quantity::u_plot, probability, none},
    {title::bias_trend, Quantity::y_plot, probability, none},
    {title::prequential_likelihood, Quantity::prequential_likelihood, number, number},
    {title::relative_accuracy, Quantity::relative_accuracy, number, number},
    {title::bias_scatter, Quantity::u_in_time_order, number, none},
    {title::noise},
    {title::goodness_of_fit},
    {title::ranking_summary},
    {title::ranking_detail},
}};

// The cast ties the table to the enum: a row left out shifts the answers for the kinds after it,
// and because the array's size is fixed it still compiles, with a null title at the end. A value
// outside the table makes at() throw.
const Display& display(PlotDisplayKind kind) {
    return displays.at(static_cast<std::size_t>(kind));
}

} // namespace

Quantity quantity_of(PlotDisplayKind kind) {
    return display(kind).quantity;
}

// Reliability, for example, is row 15: failure counts get number, other data gets elapsed_time.
XAxis x_axis_of(PlotDisplayKind kind, workspace::DataType type) {
    return type == workspace::DataType::failure_counts ? display(kind).for_counts
                                                       : display(kind).for_times;
}

std::string display_title(PlotDisplayKind kind) {
    return display(kind).title;
}

} // namespace plot
