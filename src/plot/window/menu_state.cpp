/*
 * Works out from one window's state and the shared environment which menu commands are checked and
 * which are gray. plot_menu_state sets the checks first, then applies one gray rule after another,
 * and for a window with a saved plot ends with a walk over the whole menu. Two rules can name the
 * same command: rank_summary depends both on the results shown and on no models running.
 */
#include "plot/window/plot_window.h"
#include "resources/plot_window.h"

namespace plot {
namespace {

namespace command = resources::plot_command;
using namespace command;

// A saved plot is only a picture: it can be printed, or replaced by another.
void gray_for_saved_plot(platform::MenuState& menu, const platform::Menu& items) {
    for (const platform::MenuItem& item : items) {
        gray_for_saved_plot(menu, item.items);
        // The last test compares command numbers: whatever is numbered above copy stays usable, so
        // renumbering commands changes what a saved plot allows.
        const bool stays = item.command == command::draw_from_file ||
                           item.command == set_up_printer || item.command == print ||
                           item.command > copy;
        // An item with command 0 is not grayed itself; the items nested in it have already been
        // judged one by one.
        menu.gray_unless(stays || item.command == 0, {item.command});
    }
}

void gray_evaluations(platform::MenuState& menu, const PlotView& view,
                      const std::optional<execution::FinishedResults>& results) {
    const bool shown = results && !view.shown_names.empty() && view.draw_results;
    // shown is false without results, so results is dereferenced here, and below by way of
    // by_likelihood, only when it holds a value.
    const bool by_likelihood = shown && results->snapshot().is_maximum_likelihood();
    menu.gray_unless(shown, {evaluation_heading, goodness_of_fit, rank_summary, ranking_details});
    menu.gray_unless(by_likelihood, {prequential_likelihood, relative_accuracy});
    menu.gray_unless(by_likelihood && results->snapshot().is_times(),
                     {bias, bias_trend, bias_scatter, noise});
}

std::set<int> checked_items(const PlotWindowState& state, bool has_labelling) {
    const PlotView& view = state.view;
    const int with_data = view.draw_results ? draw_data_and_results : draw_data_only;
    // With draw_data off this is draw_results_only, whatever draw_results says.
    std::set<int> checked{view.draw_data ? with_data : draw_results_only,
                          state.draw_in_colour ? draw_in_colour : draw_in_black,
                          view.prediction_style == PredictionStyle::line ? line_plot
                                                                         : scatter_points};
    if (has_labelling) {
        // The enumerators equal the command numbers, so elapsed_time checks command 4050.
        checked.insert(static_cast<int>(state.x_labelling));
    }
    return checked;
}

} // namespace

platform::MenuState plot_menu_state(const PlotWindowState& state,
                                    const PlotEnvironment& environment) {
    const bool of_counts = environment.data.working.type == workspace::DataType::failure_counts;
    platform::MenuState menu;
    menu.checked = checked_items(state, of_counts);
    menu.gray_unless(environment.printers.plot.printer.has_value(), {print});
    menu.gray_unless(environment.results.has_value(), {select_results, results_table});
    menu.gray_unless(of_counts,
                     {counts, lengths, labelling_heading, label_by_interval, label_by_time});
    menu.gray_unless(shows_data(state.view.display_kind), {draw_data_only});
    gray_evaluations(menu, state.view, environment.results);
    // These change the reliability interval, the ranking weights or the stored ranks.
    menu.gray_unless(!environment.state.models_running,
                     {reliability, rank_summary, ranking_details});
    if (state.record) {
        gray_for_saved_plot(menu, resources::plot_window().menu);
    }
    return menu;
}

} // namespace plot
