/*
 * Carries out the menu commands of a plot window. `run_plot_command` handles the commands for
 * files, printing and windows itself, then offers the rest to `change_setting`, and what that
 * declines to `choose_display`. Choosing a display can first open a dialog for a setting it
 * depends on, and cancelling that dialog leaves the display as it was. Settings and views belong
 * to one slot, while the data, the results and the workspace state are reached through the
 * environment that all plots share.
 */
#include <map>

#include "platform/application.h"
#include "plot/dialogs/plot_dialogs.h"
#include "plot/window/plot_window.h"
#include "printing/printer_dialog.h"
#include "resources/plot_dialogs.h"
#include "resources/plot_window.h"

namespace plot {
namespace {

namespace command = resources::plot_command;

// These commands name a quantity rather than a display kind, because the kind also depends on the
// data type and on how the x axis is labelled.
const std::map<int, Quantity> data_displays{
    {command::times, Quantity::time_between_failures},
    {command::counts, Quantity::failure_count},
    {command::intensity, Quantity::intensity},
    {command::lengths, Quantity::interval_length},
    {command::cumulative, Quantity::cumulative_failures},
    {command::cumulative_from_start, Quantity::cumulative_from_start},
    {command::reliability, Quantity::reliability},
};

// These displays do not depend on the data type or the labelling, so each command leads straight
// to its kind.
const std::map<int, PlotDisplayKind> evaluation_displays{
    {command::prequential_likelihood, PlotDisplayKind::prequential_likelihood},
    {command::relative_accuracy, PlotDisplayKind::relative_accuracy},
    {command::bias, PlotDisplayKind::bias},
    {command::bias_trend, PlotDisplayKind::bias_trend},
    {command::bias_scatter, PlotDisplayKind::bias_scatter},
    {command::noise, PlotDisplayKind::noise},
    {command::goodness_of_fit, PlotDisplayKind::goodness_of_fit},
    {command::rank_summary, PlotDisplayKind::ranking_summary},
    {command::ranking_details, PlotDisplayKind::ranking_detail},
};

// Results keep the time unit of their run. If a filter has changed the data's unit since, the
// interval is asked for in the run's unit, and the setting for the next run is left alone.
bool ask_reliability_interval(const PlotEnvironment& environment) {
    const workspace::FailureData& data = environment.data.working;
    std::optional<execution::FinishedResults>& results = environment.results;
    // A reference, so that an accepted length is stored in the workspace state itself, under the
    // present type of data.
    workspace::ReliabilityInterval& setting = reliability_interval(environment.state, data.type);
    const workspace::TimeUnit unit = results ? results->snapshot().time_unit : data.unit;
    // Reading the results here is sound: the units can differ only when `unit` came from an
    // existing run.
    float length = unit == data.unit ? setting.length : results->reliability_interval;
    // The dialog edits a local copy, so cancelling changes neither the setting nor the results.
    if (!ui::run_dialog(resources::RELIABILITY, REL_INTVLMSGPROC, unit, length)) {
        return false;
    }
    if (unit == data.unit) {
        setting.length = length;
        setting.entered = length;
    }
    // Without results the length is merely stored. With them, the reliabilities of all models are
    // worked out again before the table is refreshed, or it would show the old ones.
    if (results) {
        const platform::WaitCursor hourglass;
        execution::recompute_reliability_all_models(*results, length);
        environment.refresh_results_table();
    }
    return true;
}

// False when the display needs a setting and the user has cancelled its dialog.
bool ask_display_settings(const PlotEnvironment& environment, int chosen) {
    if (chosen == command::reliability) {
        return ask_reliability_interval(environment);
    }
    if (chosen == command::rank_summary || chosen == command::ranking_details) {
        // Without results there is nothing to rank, so the command ends before the dialog opens.
        // The dialog edits the weights in the shared workspace state, so they hold for every plot.
        return environment.results &&
               ui::run_dialog(resources::RANKMDLS, RANKMDLSMSGPROC, environment.results->snapshot(),
                              environment.state.ranking_weights);
    }
    return true;
}

std::optional<PlotDisplayKind> display_of(int chosen, workspace::DataType type,
                                          XLabelling labelling) {
    // The labelling matters only in this branch. A command found in neither map gives no kind,
    // which the caller takes as nothing to do.
    if (data_displays.contains(chosen)) {
        return kind_showing(data_displays.at(chosen), type, labelling);
    }
    if (evaluation_displays.contains(chosen)) {
        return evaluation_displays.at(chosen);
    }
    return std::nullopt;
}

void choose_display(PlotSlot& slot, const PlotEnvironment& environment, int chosen) {
    const std::optional<PlotDisplayKind> kind =
        display_of(chosen, environment.data.working.type, slot.state.x_labelling);
    // The settings are asked for before the kinds are compared. Choosing the reliability display
    // while it is already shown therefore still lets the user change the interval, but keeps the
    // scaling and the scroll position.
    if (kind && ask_display_settings(environment, chosen) &&
        *kind != slot.state.view.display_kind) {
        load_plot_scaling(slot.state, *kind);
        slot.window->scroll_to_start();
    }
}

void select_results(PlotWindowState& state, const PlotEnvironment& environment) {
    // The dialog works on the view's own list of names. Once it is accepted, the warning about
    // infinity counts as not yet shown, since the new choice may bring in other sets.
    if (environment.results && ui::run_dialog(resources::DISPMDLS, DISPMDLSMSGPROC,
                                              *environment.results, state.view.shown_names)) {
        state.infinite_warning_shown = false;
    }
}

void scale_axes(PlotWindowState& state, workspace::DataType type) {
    // Edited as a copy, so a cancelled dialog leaves the scaling alone and an accepted one goes
    // through `set_scaling`.
    AxisScalingRecord scaling = state.view.scaling;
    if (ui::run_dialog(resources::SCALAXES, SCALAXESMSGPROC,
                       x_axis_of(state.view.display_kind, type), scaling)) {
        set_scaling(state, scaling);
    }
}

void choose_colours(PlotWindowState& state) {
    if (ui::run_dialog(resources::COLORS(palette), SETCOLORSMSGPROC, state.chosen_colours)) {
        // Sets the mode that is already in force, which passes the newly chosen colours through
        // the same path as a change of mode.
        set_colour_mode(state, state.draw_in_colour);
    }
}

// False when the command is not one of the Settings menu.
bool change_setting(PlotWindowState& state, workspace::DataType type, int chosen) {
    switch (chosen) {
    case command::scale_axes:
        scale_axes(state, type);
        return true;
    case command::show_entire_plot:
        show_entire_plot(state);
        return true;
    case command::show_entire_plots:
        show_entire_plots(state);
        return true;
    case command::draw_data_only:
    case command::draw_results_only:
    case command::draw_data_and_results:
        // Each switch is turned off only by the command for the other part: data only gives true
        // and false, results only false and true, and both gives true twice.
        state.view.draw_data = chosen != command::draw_results_only;
        state.view.draw_results = chosen != command::draw_data_only;
        return true;
    case command::choose_colours:
        choose_colours(state);
        return true;
    case command::draw_in_colour:
    case command::draw_in_black:
        set_colour_mode(state, chosen == command::draw_in_colour);
        return true;
    case command::label_by_interval:
    case command::label_by_time:
        // The cast requires the enumerators of `XLabelling` to have the same values as these two
        // command numbers. Renumbering either side alone would break the labelling.
        set_x_labelling(state, static_cast<XLabelling>(chosen));
        return true;
    case command::scatter_points:
    case command::line_plot:
        state.view.prediction_style =
            chosen == command::line_plot ? PredictionStyle::line : PredictionStyle::scatter_points;
        return true;
    // Tells the caller that the command is still open, so that it can be tried as a display.
    default:
        return false;
    }
}

} // namespace

void run_plot_command(PlotWindows& plots, PlotSlot& slot, int chosen) {
    const PlotEnvironment& environment = plots.environment;
    switch (chosen) {
    case command::save_as:
        save_plot_as(slot, environment);
        break;
    case command::draw_from_file:
        draw_from_file(slot.state);
        break;
    case command::set_up_printer:
        printing::choose_plot_printer(environment.printers);
        break;
    case command::print:
        print_plot(slot, environment);
        break;
    case command::select_results:
        select_results(slot.state, environment);
        break;
    case command::results_table:
        environment.show_results_table();
        break;
    // Passes the present slot along as the source of the new window.
    case command::copy:
        create_plot_window(plots, &slot);
        break;
    default:
        // Settings are tried first, and a command that is neither a setting nor a display passes
        // through both without effect.
        if (!change_setting(slot.state, environment.data.working.type, chosen)) {
            choose_display(slot, environment, chosen);
        }
    }
}

} // namespace plot
