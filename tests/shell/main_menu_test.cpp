/*
 * Drives the shell's main window through the Trelk fixture, one menu command at a time, and
 * compares dialogs, messages, help topics and the application state with fixed expectations. A
 * test opens a small data text, registers what it expects on `desktop`, and then gives the
 * command. That order matters because a dialog or message appears while `choose` is still at work,
 * and its handler runs inside that call. The handlers capture locals by reference, so the command
 * has to be given while those locals are alive.
 */
#include "harness/programs.h"
#include "platform/help.h"
#include "resources/common.h"
#include "resources/filters.h"
#include "resources/run_settings.h"
#include "shell/trelk_fixture.h"

namespace shell {
namespace {

namespace help_command = resources::help_command;
namespace range = resources::model_range;

// Four records, and `values()` returns their second column: 10, 5, 7, 2. Tests rely on both the
// count and these numbers.
const std::string times = "Hours\n1 10 1\n2 5 3\n3 7 1\n4 2 3\n";
const std::string counts = "Weeks\n1 2 8 1 0 1 2\n2 3 8 1 1 1 1\n";

// Builds n records numbered from 1, each with the value 2, for tests that care about the number of
// records and not their contents.
std::string failures(int n) {
    std::string text = "Hours\n";
    for (int number = 1; number <= n; ++number) {
        text += std::to_string(number) + " 2 1\n";
    }
    return text;
}

using MainMenu = Trelk;

// Nothing runs: a dialog that opened would be unexpected.
TEST_F(MainMenu, FOneOnAMenuExplainsInsteadOfRunning) {
    open_text(times);
    const std::vector<std::pair<int, std::string>> items{
        {command::save_as, "TRELK/1250"}, {command::save, "TRELK/1200"},
        {command::hann, "TRELK/3400"},    {command::exit, "TRELK/1500"},
        {command::about, "TRELK/7250"},   {help_command::help_for_help, "WINHELP/index"},
        {command::notepad, "TRELK/2151"},
    };
    for (const auto& [number, shown] : items) {
        main_window().help_on_item(number);
        EXPECT_EQ(desktop.help_shown(), shown) << number;
    }
    // The list above holds `hann`, `save` and `exit`, so unchanged values and a desktop that has
    // not quit show that asking for help did not give the command.
    EXPECT_EQ(values(), (std::vector<float>{10, 5, 7, 2}));
    EXPECT_FALSE(desktop.has_quit());

    // Each path leads down through the menus by position from 0, so {3, 1} is a submenu inside the
    // popup at 3.
    const std::vector<std::pair<std::vector<int>, std::string>> popups{{{0}, "TRELK/1000"},
                                                                       {{2}, "TRELK/3000"},
                                                                       {{3, 1}, "TRELK/4100"},
                                                                       {{1, 2}, "TRELK/2150"},
                                                                       {{6}, "WINHELP/index"}};
    for (const auto& [path, shown] : popups) {
        main_window().help_on_popup(path);
        EXPECT_EQ(desktop.help_shown(), shown) << path.front();
    }

    // Unlike the items above, these two are really chosen, since opening help is what they do.
    choose(help_command::index);
    EXPECT_EQ(desktop.help_shown(), "TRELK/index");
    choose(help_command::keys);
    EXPECT_EQ(desktop.help_shown(), "TRELK/keys");
}

// Each dialog of the main menu answers F1 and Help with its own topic, and Cancel or its close box
// leave the data as they were.
TEST_F(MainMenu, EveryDialogHasItsOwnHelp) {
    struct Case {
        int command;
        std::string caption;
        int context;
        // Also tells the check after the dialog how many records to expect: four for `times`, two
        // for `counts`.
        const std::string* data = &times;
    };
    // The same command can stand here twice, because the kind of data decides the topic:
    // `change_data_type` leads to 11200 with failure times and to 11100 with counts.
    const std::vector<Case> cases{
        {command::open, "Open", 10000},
        {command::save_as, "Save As", 11000},
        {command::change_data_type, "Change Failure Data Type", 11200},
        {command::change_data_type, "Change Failure Data Type", 11100, &counts},
        {command::scale, "Transform Failure Data", 15000},
        {command::power, "Transform Failure Data", 16000},
        {command::logarithm, "Transform Failure Data", 17000},
        {command::exponential, "Transform Failure Data", 18000},
        {command::change_time_units, "Change Time Units", 34000},
        {command::select_severity, "Subset Failure Data", 26000},
        {command::add_application, "Application Setup", 27000},
        {command::estimation_method, "Parameter Estimation", 21000},
        {command::data_range, "Select Data Range", 33000},
        {command::predictions, "Predict Times Between Failures", 23500},
        {command::predictions, "Predict Failure Counts", 23000, &counts},
        {command::about, "About TRELK", 29000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        // Opened afresh for each case, so that no case depends on what the one before it left.
        open_text(*each.data);
        const std::string topic = "TRELK/" + std::to_string(each.context);
        desktop.expect_dialog(each.caption, [&](driver::Dialog& dialog) {
            dialog.press("F1");
            EXPECT_EQ(desktop.help_shown(), topic);
            // Help is closed between the two ways of asking, so the Help button does not start
            // with the F1 topic still open.
            platform::close_help();
            if (each.command != command::about) {
                dialog.help();
                EXPECT_EQ(desktop.help_shown(), topic);
            }
            dialog.close();
        });
        choose(each.command);
        EXPECT_EQ(values().size(), each.data == &times ? 4U : 2U);
        // No filter to remove means that the transformation and subset dialogs were left without
        // adding one.
        EXPECT_FALSE(enabled(command::remove_last_filter));
    }
}

// Range dialog: the first point must lie in 1 .. 4, and is checked when it is left.
TEST_F(MainMenu, AFieldThatWasLeftBadBlocksNeitherCancelNorHelpAndOkChecksItAgain) {
    open_text(times);
    const workspace::ModelRange before = app->state.range;
    desktop.expect_dialog("Select Data Range", [&](driver::Dialog& dialog) {
        // With four records 9 is out of range. No message is expected in this handler, so Help, F1
        // and Cancel must all work without the field being checked.
        dialog.type(range::first, "9");
        dialog.help();
        EXPECT_EQ(desktop.help_shown(), "TRELK/33000");
        dialog.press("F1");
        dialog.cancel();
    });
    choose(command::data_range);
    EXPECT_EQ(app->state.range, before);

    desktop.expect_dialog("Select Data Range", [&](driver::Dialog& dialog) {
        dialog.type(range::first, "9");
        // Registered before Tab, since moving the focus away is what sets off the check.
        // Afterwards the focus must be back in the field.
        desktop.expect_message("The starting point must be greater than 0");
        dialog.press("Tab");
        EXPECT_EQ(dialog.focused(), range::first);
        // Return checks the field again without its being left, and 0 draws another message than 9
        // did. The dialog stays open after the refusal, so that 2 can then be typed and accepted.
        dialog.type(range::first, "0");
        desktop.expect_message("Integer values must be supplied");
        dialog.press("Return");
        dialog.type(range::first, "2");
        dialog.press("Return");
    });
    choose(command::data_range);
    // Just the first point was typed. The 4 and the 2 are the defaults for four records: the last
    // point, and half of them for the first estimate.
    EXPECT_EQ(app->state.range, (workspace::ModelRange{2, 4, 2}));
}

TEST_F(MainMenu, ARequiredFieldLeftEmptyIsAskedForOnOk) {
    open_text(times);
    desktop.expect_dialog("Transform Failure Data", [&](driver::Dialog& dialog) {
        dialog.type(resources::transform::b, "");
        desktop.expect_message("A required field has not been completed");
        dialog.press("Return");
        EXPECT_EQ(dialog.focused(), resources::transform::b);
        // An exact count, so a second beep for the same refusal would fail too.
        EXPECT_EQ(desktop.beeps(), 1);
        dialog.press("Esc");
    });
    choose(command::scale);
    EXPECT_EQ(values(), (std::vector<float>{10, 5, 7, 2}));
}

// The default range is the last 1000 points at most, half of them for the first estimate.
TEST_F(MainMenu, TheDefaultRangeFitsAnyNumberOfRecords) {
    // With 2500 records the range starts at 2500 - 999 = 1501, and its first half ends at 1500 +
    // 500 = 2000. With 41 records all are taken, and half of 41 is rounded down to 20.
    const std::vector<std::pair<int, workspace::ModelRange>> cases{
        {2, {1, 2, 1}},
        {41, {1, 41, 20}},
        {1500, {501, 1500, 1250}},
        {2500, {1501, 2500, 2000}},
        {8191, {7192, 8191, 7691}},
    };
    for (const auto& [records, expected] : cases) {
        SCOPED_TRACE(records);
        open_text(failures(records));
        desktop.expect_dialog("Select Data Range", [&](driver::Dialog& dialog) {
            EXPECT_EQ(dialog->text(range::first), std::to_string(expected.first));
            EXPECT_EQ(dialog->text(range::last), std::to_string(expected.last));
            EXPECT_EQ(dialog->text(range::estimation_end), std::to_string(expected.estimation_end));
            // OK without any typing must store just what the fields showed, so the dialog's text
            // and the stored range are held to the same numbers.
            dialog.ok();
        });
        choose(command::data_range);
        EXPECT_EQ(app->state.range, expected);
    }
}

TEST_F(MainMenu, NoModelRunsOnFewerThanTwoRecords) {
    open_text("Hours\n1 10 1\n");
    desktop.expect_message("At least two observations are needed to run a model.");
    choose(command::run_models);
    EXPECT_FALSE(app->state.results_exist);
}

TEST_F(MainMenu, APlotWindowCanBeOpenedAgainOnceAllAreClosed) {
    // The command is disabled in two situations: before any data is open, and while a plot window
    // exists, as it does once data has been opened.
    EXPECT_FALSE(enabled(command::create_plot_window));
    open_text(times);
    EXPECT_FALSE(enabled(command::create_plot_window));
    plot_window().close();
    EXPECT_TRUE(desktop.windows("PLOT").empty());
    ASSERT_TRUE(enabled(command::create_plot_window));
    choose(command::create_plot_window);
    EXPECT_EQ(desktop.windows("PLOT").size(), 1U);
    EXPECT_FALSE(enabled(command::create_plot_window));
}

// What is counted are the keys of [models], and definitions left out at start-up keep theirs.
TEST_F(MainMenu, TheCombinationCommandsCountTheKeysOfTheDefinitionFile) {
    std::vector<platform::ProfileChange> left_out;
    // Numbers 13 to 50 give 38 keys. With the 12 definitions that do load, the section holds 50.
    for (int number = 13; number <= 50; ++number) {
        left_out.push_back({"models", "Left " + std::to_string(number), "101"});
    }
    ASSERT_FALSE(app->profile.write(left_out));
    desktop.expect_message("have been left out");
    // The definitions are read at start-up, so the program has to start again to meet the new keys
    // and report those it leaves out.
    start();
    EXPECT_EQ(app->models.definitions.size(), 12U);
    for (const int number :
         {command::define_static, command::define_result_based, command::define_evaluation_based}) {
        desktop.expect_message("No more user defined combinations can be added.  An existing "
                               "combination must be deleted before adding another.");
        choose(number);
    }
    // Dropping one key leaves 49, and the dialog opens again. The program is not restarted in
    // between, so the count must come from the file and not from the 12 definitions in memory.
    ASSERT_FALSE(app->profile.write({{"models", "Left 50"}}));
    expect_cancelled("Statically Weighted Linear Model Combination");
    choose(command::define_static);
}

// Closing the window during a run stops the models, and then asks as File > Exit does.
TEST_F(MainMenu, ClosingDuringARunStopsTheModelsFirst) {
    const auto file = directory.path / "simulated-times.dat";
    // A copy in the test's own directory, so nothing done here can change the example itself.
    std::filesystem::copy_file(harness::source_path("examples/simulated-times.dat"), file);
    open(file);
    // The filter changes the data, which gives the later "Save changes" question its reason.
    choose(command::hann);
    expect_selection({"Geometric", "Musa-Okumoto"});
    desktop.expect_dialog("Modeling Progress", [&](driver::Dialog&) {
        main_window().close();
        // Still inside the progress dialog: the close request has been made, but the program may
        // not quit while the run is on the stack.
        EXPECT_FALSE(desktop.has_quit());
    });
    // Cancel keeps the window open, and `run_models` being enabled again shows that the run has
    // ended. The second close is answered with No and does quit.
    desktop.expect_message("Save changes", Answer::cancel);
    choose(command::run_models);
    EXPECT_FALSE(desktop.has_quit());
    EXPECT_TRUE(main_window().is_open());
    EXPECT_TRUE(enabled(command::run_models));

    desktop.expect_message("Save changes", Answer::no);
    main_window().close();
    EXPECT_TRUE(desktop.has_quit());
}

} // namespace
} // namespace shell
