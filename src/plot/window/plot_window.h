// One plot window: its menu, its picture and its commands.
#pragma once

#include <string>

#include "plot/plot_windows.h"
#include "plot/text/text_table.h"

namespace plot {

void PLOTWNDPROC(PlotWindows& plots, PlotSlot& slot, const platform::WindowEvent& event);

platform::MenuState plot_menu_state(const PlotWindowState& state,
                                    const PlotEnvironment& environment);

std::string window_title(const PlotWindowState& state, const PlotEnvironment& environment);

// The table of the text display that is shown; none for a plot, or when there are no results.
std::optional<TextTable> shown_table(const PlotWindowState& state,
                                     const PlotEnvironment& environment, Medium medium);

// The metafile of the window's plot of the current data, at the window's size.
std::string write_plot_metafile(const PlotSlot& slot, const PlotEnvironment& environment);

// Any command but those of the Help menu.
void run_plot_command(PlotWindows& plots, PlotSlot& slot, int chosen);

// The commands of the Plot menu.
void save_plot_as(const PlotSlot& slot, const PlotEnvironment& environment);
void draw_from_file(PlotWindowState& state);
void print_plot(const PlotSlot& slot, const PlotEnvironment& environment);

} // namespace plot
