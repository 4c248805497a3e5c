/*
 * Manages a fixed array of slots, in which a non-null window marks a slot as open. Opening a
 * window takes a free slot, fills its state, and gives the window callbacks that refer back to the
 * slot and the whole set. The other operations walk the slots in order, so "first" means the
 * lowest open slot, not the oldest window.
 */
#include "plot/plot_windows.h"

#include <algorithm>

#include "platform/application.h"
#include "plot/window/plot_window.h"
#include "resources/plot_window.h"
#include "ui/windows.h"

namespace plot {
namespace {

bool is_open(const PlotSlot& slot) {
    return slot.window != nullptr;
}

// About one for each display that the data and the method offer.
int most_plot_windows(const PlotEnvironment& environment) {
    // While results exist, the method they were computed with sets the limit, even if the user has
    // since selected another.
    const workspace::EstimationMethod method =
        environment.results ? environment.results->snapshot().method : environment.state.method;
    const bool by_likelihood = method == workspace::EstimationMethod::maximum_likelihood;
    if (environment.data.working.type == workspace::DataType::failure_counts) {
        return by_likelihood ? 12 : 10;
    }
    return by_likelihood ? 14 : 8;
}

// The right two thirds of the screen, a step further right and down for each window before it.
platform::Rect window_frame(int windows_before) {
    const platform::Rect desktop = platform::desktop_area();
    // On a desktop of 1200 by 900 at the origin, the first window gets offset 5 and spans 405 to
    // 1200 across and 5 to 895 down. The next starts 10 further right and down.
    const int offset = 10 * windows_before + 5;
    const int left = desktop.left + desktop.width() / 3 + offset;
    const int top = desktop.top + offset;
    return {left, top, left + 2 * desktop.width() / 3 - 5, top + desktop.height() - 10};
}

// Colour or black and white is the one choice that stays with the slot.
void take_state(PlotSlot& slot, PlotWindowState state) {
    // The old choice must be read before the assignment below overwrites it. A copied window
    // therefore takes the colour mode of its new slot, not that of its source.
    set_colour_mode(state, slot.state.draw_in_colour);
    slot.state = std::move(state);
}

// The scatter plot starts out on the evaluated points, with the whole range of u.
void scale_bias_scatter(PlotWindowState& state, const execution::RunSnapshot& snapshot) {
    // With an estimation end of 20 and a last point of 50, the x axis runs from 21 to 49.
    state.stored_scalings.at(static_cast<std::size_t>(PlotDisplayKind::bias_scatter)) = {
        .active = true,
        .x_first = snapshot.estimation_end + 1,
        .x_last = snapshot.last_point - 1,
        .y_start = 0,
        .y_end = 1};
    // The view holds its own scaling, so it is loaded again after the stored one has changed.
    load_plot_scaling(state, state.view.display_kind);
}

} // namespace

bool any_plot_window(const PlotWindows& plots) {
    return std::any_of(plots.slots.begin(), plots.slots.end(), is_open);
}

void create_plot_window(PlotWindows& plots, const PlotSlot* copied) {
    const auto open =
        static_cast<int>(std::count_if(plots.slots.begin(), plots.slots.end(), is_open));
    if (open >= most_plot_windows(plots.environment)) {
        platform::show_message(resources::too_many_plot_windows);
        return;
    }
    // The limit is at most 14 and there are 16 slots, so a free one is always found here.
    PlotSlot& slot = *std::find_if_not(plots.slots.begin(), plots.slots.end(), is_open);
    take_state(slot, copied != nullptr ? copied->state
                                       : new_window_state(plots.environment.data.working.type));
    slot.state.record.reset(); // a copy of a plot drawn from file shows the current data
    slot.window = ui::open_window(
        resources::plot_window(), window_frame(open),
        [&plots, &slot](platform::Window&, const platform::WindowEvent& event) {
            PLOTWNDPROC(plots, slot, event);
        },
        [&plots, &slot] { return plot_menu_state(slot.state, plots.environment); });
    slot.window->set_title(window_title(slot.state, plots.environment));
}

void reset_plot_windows(PlotWindows& plots) {
    for (PlotSlot& slot : plots.slots) {
        // With every slot emptied, the count of open windows is zero, which puts the new window in
        // the first slot.
        slot.window.reset();
    }
    create_plot_window(plots);
}

void keep_first_plot_window(PlotWindows& plots) {
    PlotSlot* kept = nullptr;
    for (PlotSlot& slot : plots.slots) {
        if (kept == nullptr && is_open(slot)) {
            kept = &slot;
        } else {
            // This also runs for free slots ahead of the kept one, where it does nothing.
            slot.window.reset();
        }
    }
    if (kept == nullptr) {
        create_plot_window(plots);
        return;
    }
    take_state(*kept, new_window_state(plots.environment.data.working.type));
    refresh_plot_windows(plots);
}

void refresh_plot_windows(PlotWindows& plots) {
    for (PlotSlot& slot : plots.slots) {
        if (is_open(slot)) {
            slot.window->set_title(window_title(slot.state, plots.environment));
            slot.window->repaint();
        }
    }
}

void forget_shown_results(PlotWindows& plots) {
    for (PlotSlot& slot : plots.slots) {
        // Free slots are cleared too. Their state is replaced when a window opens there, apart
        // from the colour mode.
        slot.state.view.shown_names.clear();
        if (plots.environment.results) {
            scale_bias_scatter(slot.state, plots.environment.results->snapshot());
        }
    }
    refresh_plot_windows(plots);
}

void activate_first_plot_window(PlotWindows& plots) {
    const auto* first = std::find_if(plots.slots.begin(), plots.slots.end(), is_open);
    if (first != plots.slots.end()) {
        first->window->activate();
    }
}

} // namespace plot
