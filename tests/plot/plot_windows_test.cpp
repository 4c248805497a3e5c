/*
 * Drives the plot windows through a simulated desktop, as a user would with menus, dialogs and
 * files. A test opens a data set, may run models and show their results, then chooses commands and
 * looks at the windows, the view state or the files written. Expected dialogs and messages are
 * registered before the command that brings them up. Files are named relative to a scratch folder,
 * which is the current folder during each test.
 */
#include "plot/plot_windows.h"

#include <fstream>
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "execution/model_runs.h"
#include "harness/data_sets.h"
#include "harness/full_disk.h"
#include "harness/named_pipe.h"
#include "harness/programs.h"
#include "harness/scratch_directory.h"
#include "resources/file_dialogs.h"
#include "resources/plot_dialogs.h"
#include "resources/plot_window.h"
#include "support/numbers.h"

namespace plot {
namespace {

namespace command = resources::plot_command;
namespace models_dialog = resources::display_models;
namespace axes = resources::scale_axes;
using testing::ElementsAre;
using testing::HasSubstr;

// Holds the state that the plot windows work on. Tests change these members directly to play the
// part of the rest of the program, such as a changed estimation method or new results.
class PlotWindow : public testing::Test {
protected:
    PlotWindow() { std::filesystem::current_path(scratch.path); }
    // Leaves the scratch folder before the members are destroyed, and with them the folder itself.
    ~PlotWindow() override { std::filesystem::current_path(started_in); }

    // Plays the opening of a data file. The reset comes last, so that the new windows find the new
    // data and no results of the old.
    void open(const harness::ModelRun& opened) {
        run = opened;
        data = {.file_open = true, .path = "/data/test.dat", .working = run.data};
        results.reset();
        reset_plot_windows(plots);
    }

    void open_times() { open(harness::times_run(harness::ntds_times, 27)); }
    void open_counts() { open(harness::counts_run(harness::tandem_counts, 14)); }

    // Replaces the results and has the windows forget the old ones before it selects the new. The
    // dialog handler runs inside choose, while names still exists, so it may hold a reference to
    // it.
    void run_and_show(const std::vector<std::string>& names) {
        results = run.finish(names);
        forget_shown_results(plots);
        desktop.expect_dialog("Select and Display Model Results", [&](driver::Dialog& dialog) {
            for (const std::string& name : names) {
                dialog.double_click(models_dialog::executed, name);
            }
            dialog.ok();
        });
        window().choose(command::select_results);
    }

    // Field 0 means that nothing is typed. The handler runs after this method has returned, so it
    // has to copy the caption, field and text.
    void expect_ok(const std::string& caption, int field = 0, const std::string& text = "") {
        desktop.expect_dialog(caption, [=](driver::Dialog& dialog) {
            if (field != 0) {
                dialog.type(field, text);
            }
            dialog.ok();
        });
    }

    // Picks colour 13 for the third series in Set Up Colors, then OK or Cancel.
    void choose_colour_for_third_series(bool confirmed) {
        desktop.expect_dialog("Set Up Colors", [confirmed](driver::Dialog& dialog) {
            // Both fields are offsets from a first one: + 2 is the third series, while + 13 counts
            // colours from 0.
            dialog.click(resources::colours_dialog::first_series + 2);
            dialog.click(resources::colours_dialog::first_colour + 13);
            if (confirmed) {
                dialog.ok();
            } else {
                dialog.cancel();
            }
        });
        window().choose(command::choose_colours);
    }

    void expect_file(const std::string& caption, const std::string& name) {
        expect_ok(caption, resources::file_dialog::name, name);
    }

    // The caller must have chosen the PDF printer first. The text comes back through standard
    // output, and -layout keeps columns side by side, on which the ranking test relies.
    std::string print_to_text() {
        expect_file("Print To File", "out.pdf");
        window().choose(command::print);
        return harness::run_program({.command = {"pdftotext", "-layout", "out.pdf", "-"}}).out;
    }

    // Counts the open windows, whereas view counts slots. The two differ once an earlier window is
    // closed: with slot 0 closed, window(0) is that of slot 1.
    driver::Window window(std::size_t index = 0) { return desktop.window("PLOT", index); }
    const PlotView& view(std::size_t slot = 0) { return plots.slots.at(slot).state.view; }

    // Initialised before the constructor's body runs, so it holds the folder from before the
    // change.
    std::filesystem::path started_in = std::filesystem::current_path();
    harness::ScratchDirectory scratch;
    driver::Desktop desktop;
    harness::ModelRun run;
    workspace::FailureDataWorkspace data;
    std::optional<execution::FinishedResults> results;
    printing::Printers printers;
    platform::Profile profile{scratch.path / "TRELK.INI", "[PlotScaleFactor]\nScaleFactor=0.5\n"};
    // Declared last, so it is built after the members handed to it and destroyed before them.
    PlotWindows plots{{data, run.state, results, printers, profile, [] {}}};
};

TEST_F(PlotWindow, EvaluationsFollowTheRunNotTheCurrentSettings) {
    open_times();
    EXPECT_EQ(window().title(), "Time between failures:   /data/test.dat");
    // There are no results yet, which rules out the evaluations, and times between failures have
    // no counts to show or to label by time.
    for (const int grayed : {command::select_results, command::results_table, command::counts,
                             command::goodness_of_fit, command::print, command::label_by_time}) {
        EXPECT_FALSE(window().enabled(grayed)) << grayed;
    }

    run_and_show({"Geometric"});
    // Changes only the current setting. The run's own method is in its snapshot, so bias must
    // still be available.
    run.state.method = workspace::EstimationMethod::least_squares;
    window().choose(command::bias);
    EXPECT_FALSE(window().enabled(command::draw_data_only));

    // Now the run itself counts as least squares, which takes bias away but leaves goodness of
    // fit.
    results->modelled.snapshot.method = workspace::EstimationMethod::least_squares;
    EXPECT_FALSE(window().enabled(command::bias));
    EXPECT_TRUE(window().enabled(command::goodness_of_fit));

    // The results are still there, but with none of them shown there is nothing to evaluate.
    forget_shown_results(plots);
    EXPECT_FALSE(window().enabled(command::goodness_of_fit));
}

TEST_F(PlotWindow, OneToThreeResultSetsAreShownInAlphabeticalOrder) {
    open_times();
    results = run.finish({"Geometric"});
    // Only the names matter here. They are in reverse order, so a list shown as it came would be
    // noticed.
    results->list_a = {"D", "C", "B", "A"};
    desktop.expect_dialog("Select and Display Model Results", [&](driver::Dialog& dialog) {
        // With nothing selected, OK brings the message and leaves the dialog open for the steps
        // below.
        desktop.expect_message("Select one to three");
        dialog.ok();
        for (const char* name : {"D", "B", "C"}) {
            dialog.select(models_dialog::executed, name);
            dialog.click(models_dialog::add);
        }
        desktop.expect_message("At most three");
        dialog.double_click(models_dialog::executed, "A");
        // The refused fourth name stays in the list of executed models. D, B and C have moved out
        // of it.
        EXPECT_THAT(dialog->items(models_dialog::executed), ElementsAre("A"));
        dialog.select(models_dialog::shown, "C");
        dialog.click(models_dialog::remove);
        dialog.ok();
    });
    window().choose(command::select_results);
    // D was added first, so the order comes from sorting and not from the user's clicks.
    EXPECT_THAT(view().shown_names, ElementsAre("B", "D"));
}

TEST_F(PlotWindow, EachDisplayOfEachWindowKeepsItsOwnScaling) {
    open_counts();
    desktop.expect_dialog("Scale and Shift Plot", [&](driver::Dialog& dialog) {
        EXPECT_EQ(dialog->text(axes::x_start), "");
        dialog.type(axes::x_start, "5");
        // Equal to the start on purpose: the end must be greater, so 5 to 5 is refused, and 9 is
        // then accepted in the same dialog.
        dialog.type(axes::x_end, "5");
        dialog.type(axes::y_end, "2.5");
        desktop.expect_message("end points must be greater");
        dialog.ok();
        dialog.type(axes::x_end, "9");
        dialog.ok();
    });
    window().choose(command::scale_axes);
    const AxisScalingRecord entered{.active = true, .x_first = 5, .x_last = 9, .y_end = 2.5};

    // Labelling by time is another display with its own scaling, still inactive. Going back must
    // bring the entered values again.
    window().choose(command::label_by_time);
    EXPECT_EQ(view().display_kind, PlotDisplayKind::counts_by_time);
    EXPECT_FALSE(view().scaling.active);
    window().choose(command::label_by_interval);
    EXPECT_EQ(view().scaling, entered);

    window().choose(command::copy);
    // Acts on the first window only. The copy took over the scaling but has its own record of it,
    // which stays.
    window().choose(command::show_entire_plots);
    EXPECT_FALSE(view(0).scaling.active);
    EXPECT_EQ(view(1).scaling, entered);
}

TEST_F(PlotWindow, CopiesAreLimitedAndNewDataLeaveOneWindow) {
    open_times();
    run.state.method = workspace::EstimationMethod::least_squares;
    desktop.expect_message("Cannot make any copies");
    // The first window and seven copies fill the limit of eight, so the eighth request brings the
    // message.
    for (int i = 0; i < 8; ++i) {
        window().choose(command::copy);
    }
    EXPECT_EQ(desktop.windows("PLOT").size(), 8U);

    open_counts();
    desktop.settle();
    EXPECT_EQ(desktop.windows("PLOT").size(), 1U);
    EXPECT_EQ(window().title(), "Failure counts:   /data/test.dat");
    window().close();
    EXPECT_FALSE(any_plot_window(plots));
}

// On the test's screen of 1280 x 1024 pixels the first window lies at x = 1280 / 3 + 5, y = 5, and
// is 2 x 1280 / 3 - 5 wide and 1024 - 10 high. Each copy starts 10 pixels further right and down,
// and ends at the edges of the screen.
TEST_F(PlotWindow, CopiesStepDownTheScreenAndStayOnIt) {
    open_times();
    for (int copies = 0; copies < 3; ++copies) {
        window().choose(command::copy);
    }
    std::vector<platform::Rect> frames;
    for (const driver::Window& each : desktop.windows("PLOT")) {
        frames.push_back(each.frame());
    }
    // The first window ends at 431 + 848 = 1279 and 5 + 1014 = 1019. At the same size the first
    // copy would reach 441 + 848 = 1289 and 15 + 1014 = 1029, so it is cut to 1280 and 1024.
    EXPECT_THAT(frames,
                ElementsAre(platform::Rect{431, 5, 1279, 1019}, platform::Rect{441, 15, 1280, 1024},
                            platform::Rect{451, 25, 1280, 1024},
                            platform::Rect{461, 35, 1280, 1024}));
}

// A conversion leaves the first open window as the user left it; a new file closes every window
// and opens the first slot at the first window's place.
TEST_F(PlotWindow, NewDataTakeTheFirstWindowOrStartAfresh) {
    open_times();
    window().choose(command::copy);
    window().choose(command::copy);
    // Closes slot 0, which leaves slots 1 and 2 open. Keeping the first window must therefore keep
    // slot 1 and not look for slot 0.
    window().close();
    window().resize({300, 200}); // that of slot 1, now the first
    const platform::Rect left_by_user = window().frame();

    keep_first_plot_window(plots);
    ASSERT_EQ(desktop.windows("PLOT").size(), 1U);
    EXPECT_TRUE(plots.slots[1].window);
    EXPECT_EQ(window().frame(), left_by_user);

    // Unlike the conversion above, this goes back to slot 0 and forgets the user's size.
    open_counts();
    ASSERT_EQ(desktop.windows("PLOT").size(), 1U);
    EXPECT_TRUE(plots.slots[0].window);
    EXPECT_EQ(window().frame(), (platform::Rect{431, 5, 1279, 1019}));
}

// Colour or black and white stays with the slot; the colours chosen come with the copy.
TEST_F(PlotWindow, ACopyTakesTheColoursButNotTheColourModeOfItsSource) {
    open_times();
    choose_colour_for_third_series(true);
    SeriesColours chosen = default_colours;
    chosen[2] = {255, 128, 0};

    // The source is black when copied, yet the copy must show the chosen colours and not the black
    // ones in use.
    window().choose(command::draw_in_black);
    window().choose(command::copy); // to slot 1, in colour since the start
    EXPECT_TRUE(window(1).checked(command::draw_in_colour));
    EXPECT_EQ(view(1).current_colours, chosen);

    // Slot 1 is set to black and closed, then the source returns to colour. The next copy lands in
    // slot 1 and finds the mode left there.
    window(1).choose(command::draw_in_black);
    window(1).close();
    window().choose(command::draw_in_colour);
    window().choose(command::copy); // to slot 1 again
    EXPECT_TRUE(window(1).checked(command::draw_in_black));
    EXPECT_EQ(view(1).current_colours, all_black);
    // The chosen colours were kept behind the black ones, so they return with the colour mode.
    window(1).choose(command::draw_in_colour);
    EXPECT_EQ(view(1).current_colours, chosen);
}

TEST_F(PlotWindow, AColourChosenBeforeCancelShowsAtTheNextDrawInColour) {
    open_times();
    choose_colour_for_third_series(false);
    // Cancel leaves the colours in use alone, but the choice is remembered and takes effect when
    // colour is next switched on.
    EXPECT_EQ(view().current_colours, default_colours);
    window().choose(command::draw_in_black);
    EXPECT_EQ(view().current_colours, all_black);
    window().choose(command::draw_in_colour);
    EXPECT_EQ(view().current_colours[2], (platform::Colour{255, 128, 0}));
}

TEST_F(PlotWindow, ANewReliabilityIntervalReachesTheResultsInTheirOwnUnit) {
    open_counts();
    run_and_show({"NHPP (intervals)"});
    expect_ok("Reliability", resources::reliability_dialog::length, "2.5");
    window().choose(command::reliability);
    EXPECT_EQ(results->reliability_interval, 2.5);
    window().choose(command::label_by_time); // asks nothing
    EXPECT_EQ(view().display_kind, PlotDisplayKind::reliability_by_time);

    // The current unit becomes days, while the results remain in weeks. The dialog speaks the unit
    // of the results: 17.5 days / 7 = 2.5 weeks.
    data.working.unit = workspace::TimeUnit::days;
    run.state.counts_reliability.length = 17.5;
    desktop.expect_dialog("Reliability", [](driver::Dialog& dialog) {
        EXPECT_EQ(dialog->text(resources::reliability_dialog::unit), "Weeks");
        EXPECT_EQ(dialog->text(resources::reliability_dialog::length), "2.500000");
        dialog.ok();
    });
    window().choose(command::reliability);
    // Converted back, 2.5 x 7 = 17.5, so OK without a change leaves the setting as it was.
    EXPECT_EQ(run.state.counts_reliability.length, 17.5);
}

TEST_F(PlotWindow, RankingTakesWeightsUpTo99AndPrintsThem) {
    open_counts();
    run_and_show({"NHPP (intervals)", "Yamada S-Shaped"});
    desktop.expect_dialog("Rank Models", [&](driver::Dialog& dialog) {
        EXPECT_FALSE(dialog->enabled(resources::ranking_weight_fields[1]));
        // One above the limit is refused and the dialog stays open, then the limit itself is
        // accepted.
        dialog.type(resources::ranking_weight_fields[4], "100");
        desktop.expect_message("between and including 0 and 99");
        dialog.ok();
        dialog.type(resources::ranking_weight_fields[4], "99");
        dialog.ok();
    });
    window().choose(command::ranking_details);
    EXPECT_TRUE(window().shows("Yamada S-Shaped"));

    printers.plot.printer = platform::pdf_printer;
    // The first weight was not touched and prints as 1. The pattern allows any number of spaces,
    // so column widths may change.
    EXPECT_THAT(print_to_text(), testing::AllOf(HasSubstr("Model Ranking Detail:"),
                                                testing::ContainsRegex("Weight: +1 +Weight: +99"),
                                                HasSubstr("Yamada S-Shaped")));
}

TEST_F(PlotWindow, ASavedPlotIsDrawnAsItWasAndOpensElsewhere) {
    open_times();
    run_and_show({"Geometric", "Musa-Okumoto"});
    // Taken before saving, to compare with what is later drawn from the file.
    const platform::Drawing shown = window().drawing();
    expect_file("Save As", "plot.wmf");
    window().choose(command::save_as);
    EXPECT_THAT(harness::run_program({.command = {"wmf2svg", "plot.wmf"}}).out,
                HasSubstr("Musa-Okumoto"));

    // Moves to another display first, so that the old drawing can only come back from the file.
    window().choose(command::cumulative);
    expect_file("Draw plot from file", "plot.wmf");
    window().choose(command::draw_from_file);
    EXPECT_EQ(window().title(), "Plot drawn from file:   plot.wmf");
    EXPECT_TRUE(window().drawing().calls == shown.calls);
    EXPECT_THAT(window().enabled_commands(),
                testing::UnorderedElementsAre(1300, 1400, 7050, 7150, 7200));

    desktop.expect_dialog("Draw plot from file", [](driver::Dialog& dialog) {
        dialog.click(resources::file_dialog::plot_current_data);
    });
    window().choose(command::draw_from_file);
    // Going back to the current data shows the display chosen before the file was opened, not the
    // one that was saved.
    EXPECT_EQ(window().title(), "Cumulative failures:   /data/test.dat");
}

TEST_F(PlotWindow, FileTroubleIsReportedOnceAndLosesNothing) {
    open_times();
    scratch.write("old.wmf", "old");
    const harness::NamedPipe pipe(scratch.path / "pipe.wmf");
    // The first pair names its type, from which the other two entries get theirs.
    for (const auto& [name, message] :
         {std::pair{"none.wmf", "file does not exist"},
          {"old.wmf", "not a metafile"},
          {"pipe.wmf", "Draw From File:  cannot open file \"pipe.wmf\"; Not a regular file."}}) {
        expect_file("Draw plot from file", name);
        desktop.expect_message(message);
        window().choose(command::draw_from_file);
        // After each failure the window still shows the data as before.
        EXPECT_TRUE(window().shows("Raw Data"));
    }
    // Opening a pipe to read can block until someone writes to it, so it has to be refused without
    // being opened.
    EXPECT_FALSE(pipe.was_opened());

    expect_file("Save As", "old.wmf");
    // After the answer no, nothing may be written and no further message may follow.
    desktop.expect_message("overwrite", platform::Answer::no);
    window().choose(command::save_as);
    expect_file("Save As", "old.wmf");
    desktop.expect_message("overwrite", platform::Answer::yes);
    desktop.expect_message("Cannot write file");
    {
        // The disk is full only inside this block. The failed write must leave the old contents,
        // though the user agreed to overwrite them.
        const harness::FullDisk full(100);
        window().choose(command::save_as);
    }
    EXPECT_EQ(scratch.read("old.wmf"), "old");
}

TEST_F(PlotWindow, PrintingKeepsTheFactorAndLeavesOtherPrintFilesAlone) {
    open_times();
    printers.plot.printer = platform::pdf_printer;
    // Takes the first name a print file would use, so printing has to pick another and must not
    // remove this one.
    scratch.write("TRELKPLT.100", "another's");
    desktop.expect_dialog("Print Saved Plot - Sizing", [&](driver::Dialog& dialog) {
        EXPECT_EQ(dialog->text(resources::print_scale_field), "0.5");
        dialog.type(resources::print_scale_field, "-2");
        desktop.expect_message("greater than 0.0");
        dialog.ok();
        dialog.type(resources::print_scale_field, ".60");
        dialog.ok();
    });
    EXPECT_THAT(print_to_text(),
                testing::AllOf(HasSubstr("/data/test.dat"), HasSubstr("Raw Data")));
    // Kept exactly as typed, with its trailing zero, and not as a number written out again.
    EXPECT_EQ(profile.value("PlotScaleFactor", "ScaleFactor"), ".60");
    // TRELK.INI comes from storing the factor. The temporary print file is gone.
    EXPECT_THAT(scratch.names(), ElementsAre("TRELK.INI", "TRELKPLT.100", "out.pdf"));
    EXPECT_EQ(scratch.read("TRELKPLT.100"), "another's");
}

// The disk is full: a print file can be created, but not written.
TEST_F(PlotWindow, APrintFileThatCannotBeWrittenIsToldWithItsReasonAndLeftNowhere) {
    open_times();
    printers.plot.printer = platform::pdf_printer;
    const std::filesystem::path here = std::filesystem::current_path();
    const std::filesystem::path temporary = here / "temporary";
    std::filesystem::create_directory(temporary);
    // Puts the temporary folder inside the scratch folder, where the test can fill it and check
    // what is left.
    setenv("TMPDIR", temporary.c_str(), 1);
    const auto every_name = [](const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> names;
        // All 900 names a print file can have in a folder.
        for (int number = 100; number <= 999; ++number) {
            names.push_back(folder / support::format("TRELKPLT.%3d", number));
        }
        return names;
    };
    const auto print_expecting = [&](const std::string& message) {
        desktop.expect_message(message);
        // Ends with the lambda, so the files created between the attempts are not affected.
        const harness::FullDisk full(100);
        window().choose(command::print);
    };
    const std::string not_written = "Unable to write temporary plot print file \"";

    print_expecting(not_written + (here / "TRELKPLT.100").string() + "\":  File too large.");
    // The print file that could not be written is removed, and no TRELK.INI appears since printing
    // ended before a factor was stored.
    EXPECT_THAT(scratch.names(), ElementsAre("temporary"));
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    // With every name here taken, the print goes to the temporary folder.
    for (const auto& name : every_name(here)) {
        // Creates an empty file and closes it at once, which is enough to take the name.
        std::ofstream{name};
    }
    print_expecting(not_written + (temporary / "TRELKPLT.100").string() + "\":  File too large.");
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    // Now both folders are full, so no file can be created at all, and the message changes from
    // writing to creating.
    for (const auto& name : every_name(temporary)) {
        std::ofstream{name};
    }
    print_expecting("Unable to create temporary plot print file.  See if there are any files "
                    "named TRELKPLT.??? in the current directory.");

    unsetenv("TMPDIR");
}

TEST_F(PlotWindow, InfinitePredictionsAreMentionedOncePerSelection) {
    std::vector<double> times; // as expected of 23 faults, of which 3 remain
    // Gives 20 times, from 100 / 23 up to 100 / 4. Each grows as one fault fewer remains.
    for (int faults = 23; faults > 3; --faults) {
        times.push_back(100.0 / faults);
    }
    open(harness::times_run(times, 15));
    // More than the 3 faults that remain, so the later predictions have no finite time.
    run.state.times_to_predict = 10;
    // Answers any message instead of failing the test, so that they can be counted at the end.
    desktop.on_unexpected({}, [](const auto&, const auto&) { return platform::Answer::ok; });
    run_and_show({"Jelinski-Moranda"});
    // Drawn twice, with a change of plot style in between: neither a redraw nor the new style may
    // repeat the message.
    window().drawing();
    window().choose(command::line_plot);
    window().drawing();
    ASSERT_EQ(desktop.messages().size(), 1U);
    EXPECT_THAT(desktop.messages()[0].text, HasSubstr("Jelinski-Moranda"));
}

} // namespace
} // namespace plot
