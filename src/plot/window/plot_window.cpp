/*
 * Handles the events of a plot window and decides what it shows: a text table, a saved picture or
 * a freshly rendered plot, tried in that order. shown_table makes the first choice for painting,
 * saving and printing alike, so the three agree on when a display is text. After a command all
 * plot windows are refreshed, not just the one that received it.
 */
#include "plot/window/plot_window.h"

#include "platform/application.h"
#include "platform/help.h"
#include "plot/render_plot.h"
#include "plot/text/text_display.h"
#include "ui/scrolling.h"

namespace plot {
namespace {

// A message box must not interrupt a paint, so the notice follows it.
void post_infinite_notice(PlotWindowState& state, const PlotSources& sources) {
    // The flag lives in the window's state, so repeated paints do not bring the notice up again.
    if (state.infinite_warning_shown) {
        return;
    }
    if (const auto notice = infinite_prediction_notice(state.view, sources)) {
        state.infinite_warning_shown = true;
        // The message is captured by value because the posted call runs after this function, and
        // its notice, are gone.
        platform::post([message = *notice] { platform::show_message(message); });
    }
}

void paint(PlotSlot& slot, const PlotEnvironment& environment, platform::Canvas& canvas) {
    if (const auto table = shown_table(slot.state, environment, Medium::screen)) {
        draw_text_display(*slot.window, canvas, *table);
        return;
    }
    ui::fit_text_view(*slot.window, canvas, {});
    if (slot.state.record) {
        // A saved picture is played as it was read; the current sources, and so the infinite
        // notice, play no part.
        canvas.play(slot.state.record->drawing);
        return;
    }
    render_plot(canvas, slot.state.view, environment.sources());
    post_infinite_notice(slot.state, environment.sources());
}

} // namespace

void PLOTWNDPROC(PlotWindows& plots, PlotSlot& slot, const platform::WindowEvent& event) {
    using Kind = platform::WindowEvent::Kind;
    switch (event.kind) {
    case Kind::paint:
        paint(slot, plots.environment, *event.canvas);
        break;
    case Kind::command:
        run_plot_command(plots, slot, event.command);
        refresh_plot_windows(plots); // weights and the reliability interval are shared
        break;
    case Kind::focus:
        platform::set_help_directory(
            plots.environment.profile.value("HelpDir", "Directory").value_or(""));
        break;
    case Kind::close:
        // Only the window goes; the slot and its state remain, so slot.window must be checked or
        // known to be open before it is used.
        slot.window.reset();
        break;
    default:
        break;
    }
}

std::string window_title(const PlotWindowState& state, const PlotEnvironment& environment) {
    if (state.record) {
        return "Plot drawn from file:   " + state.record->file.filename().string();
    }
    return display_title(state.view.display_kind) + ":   " +
           workspace::current_path(environment.data);
}

// A saved plot hides the text display even if the view's kind is one. When this returns none,
// callers go on to a picture.
std::optional<TextTable> shown_table(const PlotWindowState& state,
                                     const PlotEnvironment& environment, Medium medium) {
    if (state.record || !is_text_display(state.view.display_kind) || !environment.results) {
        return std::nullopt;
    }
    return make_text_table(state.view.display_kind, medium, *environment.results,
                           environment.state.ranking_weights);
}

} // namespace plot
