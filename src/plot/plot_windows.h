// The sixteen plot windows, and what the main window does to them.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "execution/finished_results.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "plot/window/window_state.h"
#include "printing/printer_choice.h"

namespace plot {

// The parts of the program that plot windows work on. They must outlive the windows.
struct PlotEnvironment {
    const workspace::FailureDataWorkspace& data;
    workspace::WorkspaceState& state;
    std::optional<execution::FinishedResults>& results;
    printing::Printers& printers;
    platform::Profile& profile;
    std::function<void()> show_results_table;            // opens it, or brings it to the front
    std::function<void()> refresh_results_table = [] {}; // after reliability was recomputed

    PlotSources sources() const { return {data, state, results ? &*results : nullptr}; }
};

struct PlotSlot {
    std::unique_ptr<platform::Window> window; // null: the slot is free
    PlotWindowState state;
};

// Open windows refer to this, so it must stay where it is.
struct PlotWindows {
    PlotEnvironment environment;
    std::array<PlotSlot, 16> slots{};
};

bool any_plot_window(const PlotWindows& plots);

// Opens a window on the raw data, or a copy of another, unless there are too many already.
void create_plot_window(PlotWindows& plots, const PlotSlot* copied = nullptr);

// After a file was opened: every window closes, and the first slot opens on the raw data, at the
// place of a first window.
void reset_plot_windows(PlotWindows& plots);

// After the data were converted: the first open window remains, where it is, on the raw data.
void keep_first_plot_window(PlotWindows& plots);

// After any change of the data, their path or the settings: retitles and repaints every window.
void refresh_plot_windows(PlotWindows& plots);

// After a run, finished or stopped, and whenever the results are dropped: no window shows a result
// set until the user chooses again.
void forget_shown_results(PlotWindows& plots);

// Gives the first window the keyboard, as after a run.
void activate_first_plot_window(PlotWindows& plots);

} // namespace plot
