/*
 * Drives the whole program through its menus and dialogs and checks how the plot window keeps step
 * with the application's state. The tests open data, run a model and display its results, then
 * look at the window's texts, title and enabled commands after a change of settings, during a run
 * and after new data.
 */
#include "harness/programs.h"
#include "resources/plot_dialogs.h"
#include "resources/plot_window.h"
#include "shell/trelk_fixture.h"

namespace shell {
namespace {

namespace plot_command = resources::plot_command;

struct PlotWiring : Trelk {
    void show(const std::string& name) {
        // The answer must be registered before the command that brings up the dialog is chosen.
        desktop.expect_dialog("Select and Display Model Results", [name](driver::Dialog& dialog) {
            dialog.double_click(resources::display_models::executed, name);
            dialog.ok();
        });
        plot_window().choose(plot_command::select_results);
    }
};

TEST_F(PlotWiring, TheRankingFollowsTheLastRunAndNewDataEndIt) {
    open(harness::source_path("examples/simulated-times.dat"));
    run_models({"Geometric"});
    show("Geometric");
    expect_form("Rank Models", {});
    plot_window().choose(plot_command::ranking_details);
    const std::vector<std::string> ranked = plot_window().texts();

    // The settings change here without a run, so even a refreshed window must show the ranking of
    // the last run.
    app->state.range = {1, 3, 2};
    app->state.method = workspace::EstimationMethod::least_squares;
    plot::refresh_plot_windows(app->plots);
    EXPECT_EQ(plot_window().texts(), ranked);

    // Restored first, so that the second run does not use the altered range and method.
    workspace::set_default_model_range(app->state, app->data.working);
    app->state.method = workspace::EstimationMethod::maximum_likelihood;
    run_models({"Musa-Okumoto"});
    EXPECT_TRUE(plot_window().shows("Musa-Okumoto"));
    EXPECT_FALSE(plot_window().enabled(plot_command::ranking_details));

    plot_window().choose(plot_command::results_table);
    plot_window().choose(plot_command::copy);
    EXPECT_EQ(desktop.windows().size(), 4U);
    open(harness::source_path("examples/tandem.dat"));
    // Two of the four windows go with the old data, and the plot window that stays has no results
    // to select.
    EXPECT_EQ(desktop.windows().size(), 2U);
    EXPECT_THAT(plot_window().title(), testing::StartsWith("Failure counts:"));
    EXPECT_FALSE(plot_window().enabled(plot_command::select_results));
}

TEST_F(PlotWiring, ARunGraysWhatWouldChangeItsSettingsInEveryWindow) {
    open(harness::source_path("examples/simulated-times.dat"));
    run_models({"Geometric"});
    show("Geometric");
    const std::vector<int> disturbing{plot_command::reliability, plot_command::rank_summary,
                                      plot_command::ranking_details};
    for (const int number : disturbing) {
        EXPECT_TRUE(plot_window().enabled(number)) << number;
    }

    expect_selection({"Musa-Okumoto"});
    // These checks run while the models are being executed, called back from within the command
    // chosen below.
    desktop.expect_dialog("Modeling Progress", [&](driver::Dialog&) {
        for (const int number : disturbing) {
            EXPECT_FALSE(plot_window().enabled(number)) << number;
        }
        EXPECT_FALSE(enabled(command::open));
        EXPECT_FALSE(enabled(command::run_models));
    });
    choose(command::run_models);
    EXPECT_TRUE(plot_window().enabled(plot_command::reliability));
    EXPECT_TRUE(enabled(command::run_models));
}

} // namespace
} // namespace shell
