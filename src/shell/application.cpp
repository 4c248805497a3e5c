/*
 * Carries each change of data or settings to the parts that depend on it. Replacing or closing the
 * data drops the results and the table, then deals with the plot windows; editing keeps the
 * results but marks them stale. Every path also invalidates the model runs, so that no later run
 * relies on the old input.
 */
#include "shell/application.h"

#include "resources/default_profile.h"

namespace shell {
namespace {

// Hands out references into the application, so it must outlive the plots and stay in place. The
// path of the data file is looked up when asked for, and so follows a later replacement.
plot::PlotEnvironment plot_environment(Application& app) {
    const auto show_results_table = [&app] {
        const auto data_file = [&app] { return workspace::current_path(app.data); };
        table::open_results_table(app.table, {app.results, data_file, app.printers});
    };
    return {.data = app.data,
            .state = app.state,
            .results = app.results,
            .printers = app.printers,
            .profile = app.profile,
            .show_results_table = show_results_table,
            .refresh_results_table = [&app] { table::refresh_results_table(app.table); }};
}

// The table window goes before the results that it shows. Plot windows are left to the callers.
void drop_results(Application& app) {
    app.table.window.reset();
    app.results.reset();
    app.state.results_exist = false;
    app.state.results_stale = false;
    execution::invalidate_model_runs(app.models);
}

// Needs an open main window, which the constructor does not make. The default range is computed
// from the new data, so it must follow the assignment.
void take_data(Application& app, workspace::FailureDataWorkspace data) {
    drop_results(app);
    app.data = std::move(data);
    workspace::set_default_model_range(app.state, app.data.working);
    app.window->scroll_to_start();
    app.window->repaint();
}

} // namespace

Application::Application(const std::filesystem::path& configuration_directory)
    : profile(configuration_directory / "TRELK.INI", resources::default_profile),
      plots{plot_environment(*this)} {
    // Without the file the delivered text is read, and whatever writes reports its own failure.
    profile.create_if_missing();
}

void replace_data(Application& app, workspace::FailureDataWorkspace data) {
    take_data(app, std::move(data));
    plot::reset_plot_windows(app.plots);
}

void replace_by_converted_data(Application& app, workspace::FailureDataWorkspace data) {
    take_data(app, std::move(data));
    plot::keep_first_plot_window(app.plots);
}

void close_data_file(Application& app) {
    for (plot::PlotSlot& slot : app.plots.slots) {
        slot.window.reset();
    }
    drop_results(app);
    app.data = {};
    app.window->repaint();
}

void data_changed(Application& app) {
    // Without results there is nothing to be stale, so the flag copies results_exist.
    app.state.results_stale = app.state.results_exist;
    app.window->repaint();
    settings_changed(app);
}

void settings_changed(Application& app) {
    execution::invalidate_model_runs(app.models);
    plot::refresh_plot_windows(app.plots);
}

} // namespace shell
