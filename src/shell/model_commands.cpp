/*
 * Loads the model definitions, runs the selected models, hands their results to the table and the
 * plots, and changes the settings of a run. models_running is true for the length of a run, and
 * the menu's availability tests read it. exit_after_run is offered to the run as a predicate and
 * is acted on once the results have been handed over.
 */
#include "shell/model_commands.h"

#include "execution/definition_file.h"
#include "execution/dialogs/run_settings.h"
#include "execution/dialogs/select_and_run.h"
#include "resources/main_window.h"
#include "resources/model_selection.h"
#include "shell/data_conversion.h"
#include "shell/file_commands.h"
#include "ui/messages.h"

#include <utility>

namespace shell {
namespace {

// Grays the commands that would disturb a run, for as long as it lives.
struct RunInProgress {
    explicit RunInProgress(workspace::WorkspaceState& state) : running(state.models_running) {
        running = true;
    }
    // Runs on an exception too; otherwise a run that ended for lack of memory would leave the menu
    // gray for good.
    ~RunInProgress() { running = false; }

    // Refers to the flag in the workspace state itself, which must outlive this value.
    bool& running;
};

std::optional<execution::FinishedResults> run_models(Application& app) {
    // Dies when the function returns, so the flag is already false again when hand_over refreshes
    // the table and plots.
    const RunInProgress in_progress(app.state);
    return execution::run_with_progress(app.models, app.data.working, app.state,
                                        [&app] { return app.exit_after_run; });
}

// A run in which no model finished leaves the earlier results.
void hand_over(Application& app, std::optional<execution::FinishedResults> results) {
    if (results) {
        app.results = std::move(results);
        app.state.results_exist = true;
        app.state.results_stale = false;
        table::refresh_results_table(app.table);
    }
    plot::forget_shown_results(app.plots);
    plot::activate_first_plot_window(app.plots);
}

bool has_observations_to_model(const Application& app) {
    const bool enough = workspace::record_count(app.data.working) >= 2;
    if (!enough) {
        platform::show_message(resources::too_few_observations);
    }
    return enough;
}

} // namespace

// The usable tables are put in place before anything is reported, so they serve even if others
// were left out. Names A and B are joined as a line break, A, a line break and B, one to a line.
void load_models(Application& app) {
    execution::LoadedModels loaded = execution::load_model_tables(app.profile);
    app.models = std::move(loaded.tables);
    if (loaded.left_out.empty()) {
        return;
    }
    std::string names;
    for (const std::string& name : loaded.left_out) {
        names += "\n" + name;
    }
    platform::show_message(
        ui::filled(resources::models_left_out, app.profile.path().c_str(), names.c_str()));
}

void select_and_run_models(Application& app) {
    // The tests run from left to right and stop at the first that fails, so nobody is asked to
    // select models for data that cannot be modeled.
    if (!check_failure_counts(app.data.working) || !has_observations_to_model(app) ||
        !execution::select_models(app.models, app.data.working, app.state)) {
        return;
    }
    hand_over(app, run_models(app));
    // Reads and clears the request in one step, so it cannot carry over to a later run if
    // exit_application returns with the program still running.
    if (std::exchange(app.exit_after_run, false)) {
        exit_application(app);
    }
}

void set_estimation_method(Application& app) {
    // A dialog that returns false leaves settings_changed uncalled; the two commands below follow
    // the same rule.
    if (execution::choose_estimation_method(app.state)) {
        settings_changed(app);
    }
}

void set_data_range(Application& app) {
    if (execution::choose_model_range(app.state, app.data.working)) {
        settings_changed(app);
    }
}

void set_predictions(Application& app) {
    if (execution::choose_predictions(app.state, app.data.working)) {
        settings_changed(app);
    }
}

} // namespace shell
