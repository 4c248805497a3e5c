// What one plot window shows, and how commands change that. Nothing here touches the screen.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "platform/drawing.h"
#include "plot/plot_view.h"

namespace plot {

// The x axis of failure-count plots, numbered as the commands that choose it.
enum class XLabelling { interval_number = 4040, elapsed_time = 4050 };

// A plot file that a window shows in place of the current data and results.
struct PlotWindowRecord {
    std::filesystem::path file;
    platform::Drawing drawing; // as read when the file was chosen
};

struct PlotWindowState {
    PlotView view{};
    XLabelling x_labelling = XLabelling::interval_number;
    bool draw_in_colour = true;
    SeriesColours chosen_colours = default_colours;
    bool infinite_warning_shown = false;
    std::optional<PlotWindowRecord> record{};
    std::array<AxisScalingRecord, display_kind_count> stored_scalings{};
};

// A window on the raw data.
PlotWindowState new_window_state(workspace::DataType type);

// The kind that shows a quantity for this type of data and x axis.
PlotDisplayKind kind_showing(Quantity quantity, workspace::DataType type, XLabelling labelling);

// Switches to a kind, with the scaling that was last set for it.
void load_plot_scaling(PlotWindowState& state, PlotDisplayKind kind);

// Sets the scaling of the kind that is shown.
void set_scaling(PlotWindowState& state, const AxisScalingRecord& scaling);

// Back to automatic axes. The numbers stay, to be offered again by the dialog.
void show_entire_plot(PlotWindowState& state);
void show_entire_plots(PlotWindowState& state);

// For failure counts: a plot of the data changes to its twin over the other axis.
void set_x_labelling(PlotWindowState& state, XLabelling labelling);

// Brings the colours in use into line with the chosen ones, or makes them all black.
void set_colour_mode(PlotWindowState& state, bool in_colour);

} // namespace plot
