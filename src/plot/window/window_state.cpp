/*
 * Keeps the display kind, axis scaling, x labelling and colours of one window consistent. The
 * scaling in use is a copy in the view, and stored_scalings holds one record for each display
 * kind; functions that change the scaling write both, so that load_plot_scaling can bring it back
 * when the kind is shown again. The table data_kinds links a quantity to the kinds that draw it.
 */
#include "plot/window/window_state.h"

namespace plot {
namespace {

using Kind = PlotDisplayKind;

struct KindsOfQuantity {
    Quantity quantity;
    Kind of_times;
    Kind by_interval;
    Kind by_time;
};

// Where a quantity has no separate kind for times, of_times repeats by_interval, as for
// failure_count.
constexpr KindsOfQuantity data_kinds[] = {
    {Quantity::time_between_failures, Kind::times, Kind::times_by_interval, Kind::times_by_time},
    {Quantity::failure_count, Kind::counts_by_interval, Kind::counts_by_interval,
     Kind::counts_by_time},
    {Quantity::intensity, Kind::intensity, Kind::intensity_by_interval, Kind::intensity_by_time},
    {Quantity::interval_length, Kind::lengths_by_interval, Kind::lengths_by_interval,
     Kind::lengths_by_time},
    {Quantity::cumulative_failures, Kind::cumulative, Kind::cumulative, Kind::cumulative_by_time},
    {Quantity::cumulative_from_start, Kind::cumulative_from_start, Kind::cumulative_from_start,
     Kind::cumulative_from_start_by_time},
    {Quantity::reliability, Kind::reliability, Kind::reliability, Kind::reliability_by_time},
};

// Refers to the record of the kind shown at this moment, so the kind must be set before the call.
AxisScalingRecord& stored_scaling(PlotWindowState& state) {
    return state.stored_scalings.at(static_cast<std::size_t>(state.view.display_kind));
}

} // namespace

PlotWindowState new_window_state(workspace::DataType type) {
    const bool counts = type == workspace::DataType::failure_counts;
    return {.view = {.display_kind = counts ? Kind::counts_by_interval : Kind::times}};
}

PlotDisplayKind kind_showing(Quantity quantity, workspace::DataType type, XLabelling labelling) {
    for (const KindsOfQuantity& kinds : data_kinds) {
        if (kinds.quantity != quantity) {
            continue;
        }
        // Data of this type ignores the labelling: intensity gives Kind::intensity, while for
        // failure counts it gives intensity_by_interval or intensity_by_time.
        if (type == workspace::DataType::times_between_failures) {
            return kinds.of_times;
        }
        return labelling == XLabelling::elapsed_time ? kinds.by_time : kinds.by_interval;
    }
    // A quantity that is not in the table falls back to the plot of the raw data.
    return new_window_state(type).view.display_kind;
}

void load_plot_scaling(PlotWindowState& state, PlotDisplayKind kind) {
    // The kind comes first: stored_scaling looks it up, and in the other order the old kind's
    // scaling would be loaded.
    state.view.display_kind = kind;
    state.view.scaling = stored_scaling(state);
}

void set_scaling(PlotWindowState& state, const AxisScalingRecord& scaling) {
    state.view.scaling = scaling;
    stored_scaling(state) = scaling;
}

void show_entire_plot(PlotWindowState& state) {
    state.view.scaling.active = false;
    stored_scaling(state).active = false;
}

void show_entire_plots(PlotWindowState& state) {
    state.view.scaling.active = false;
    for (AxisScalingRecord& scaling : state.stored_scalings) {
        scaling.active = false;
    }
}

void set_x_labelling(PlotWindowState& state, XLabelling labelling) {
    // Remembered even when the kind shown has no data in it, so that later plots can follow it.
    state.x_labelling = labelling;
    if (shows_data(state.view.display_kind)) {
        const Quantity shown = quantity_of(state.view.display_kind);
        load_plot_scaling(state,
                          kind_showing(shown, workspace::DataType::failure_counts, labelling));
    }
}

void set_colour_mode(PlotWindowState& state, bool in_colour) {
    state.draw_in_colour = in_colour;
    // chosen_colours is left alone, so switching back from black restores the user's colours.
    state.view.current_colours = in_colour ? state.chosen_colours : all_black;
}

} // namespace plot
