/*
 * Drives the window of results as a user would, by keys, menu commands and dialogs, and checks its
 * title, its place, the files it saves and the pages it prints. The fixture holds a simulated
 * desktop, a scratch directory and the run on show. Answers to dialogs and messages are queued
 * before the command that brings them up, since the command runs them. Printed pages are read back
 * from a PDF file as lines of text.
 */
#include "table/table_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "execution/model_runs.h"
#include "harness/data_sets.h"
#include "harness/full_disk.h"
#include "harness/scratch_directory.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "printing/pdf_files.h"
#include "resources/printing.h"
#include "resources/results_table.h"
#include "table/small_run.h"

namespace table {
namespace {

namespace command = resources::table_command;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct TableWindow : testing::Test {
    driver::Window open() {
        // The window works on the member itself: a test may assign another run before open(), or
        // assign it later and call refresh_results_table() to show it.
        open_results_table(table, {results, [] { return "test.dat"; }, printers});
        desktop.settle();
        return desktop.window("RSLTTABL");
    }

    void expect_save_dialog(int which) {
        // The step runs only when the dialog opens, after this function has returned. So it must
        // hold a copy of the parameter and not a reference to it.
        desktop.expect_dialog("Save As", [this, which](driver::Dialog& dialog) {
            dialog.type(resources::file_dialog::name, directory.path / "table.txt");
            dialog.click(which);
            dialog.ok();
        });
    }

    // On A4 paper.
    std::vector<std::vector<std::string>> print(driver::Window window, int which) {
        printers.setups["PDF on FILE:"] = {"A4"};
        desktop.expect_dialog("Select and Configure Printers", [&](driver::Dialog& dialog) {
            dialog.select(resources::printer_dialog::printers, "PDF on FILE:");
            dialog.click(which);
            dialog.ok();
        });
        // The setup has to come before printing, because its dialog chooses both the printer and
        // which results are printed.
        window.choose(command::print_setup);
        harness::expect_pdf_file_dialog(desktop, directory.path / "table.pdf");
        window.choose(command::print);
        return harness::pdf_pages(directory.path / "table.pdf");
    }

    // Members are destroyed from the last to the first, so the table goes before the printers, the
    // results and the desktop.
    driver::Desktop desktop;
    harness::ScratchDirectory directory;
    std::optional<execution::FinishedResults> results = small_run();
    printing::Printers printers;
    ResultsTable table;
};

TEST_F(TableWindow, StepsThroughTheSetsAndKeepsItsSetAcrossRuns) {
    driver::Window window = open();
    EXPECT_EQ(window.title(), "Geometric Model Results");
    EXPECT_FALSE(window.enabled(command::previous_model));
    EXPECT_FALSE(window.enabled(command::print));
    window.resize({900, 400}); // wide enough for the column of reliability
    // F10 steps from the model to the combination. The window follows the order of the sets here:
    // list_a names Mix first, yet the window opens on Geometric.
    window.press("F10");
    EXPECT_TRUE(window.shows("Est. reliability"));
    EXPECT_EQ(window.title(), "Mix Model Results");
    EXPECT_FALSE(window.enabled(command::next_model));

    const auto title_after = [&](std::optional<execution::FinishedResults> run) {
        results = std::move(run);
        refresh_results_table(table);
        window.drawing();
        return window.title();
    };
    auto run = small_run(execution::ModelIndex::musa_basic);
    // The set on show is kept by its name, so Mix stays although the model beside it has changed.
    // Once list_a no longer names Mix, the window falls back to the set that is listed.
    EXPECT_EQ(title_after(run), "Mix Model Results");
    run.list_a = {"Musa Basic"};
    EXPECT_EQ(title_after(run), "Musa Basic Model Results");
    EXPECT_EQ(title_after(std::nullopt), "UNAVAILABLE");
    EXPECT_FALSE(window.enabled(command::save_as));
    window.close();
    EXPECT_FALSE(table.window);
}

// The test screen's desktop font, DejaVu Sans of 12 pixels, has digits 1303 / 2048 of that wide,
// which rounds to 8, and lines (1901 + 483) / 2048 of it high, 14. The window lies at
// x = 254 x 8 / 32, y = 91 x 14 / 32, and is 66 x 8 wide and 204 x 14 / 8 high.
TEST_F(TableWindow, OpensAtAPlaceAndSizeMeasuredInTheDesktopFont) {
    ASSERT_EQ(platform::dialog_base_units(), (platform::Size{8, 14}));
    // The place is cut to whole pixels: 254 x 8 / 32 = 63.5 gives 63, and 91 x 14 / 32 = 39.8
    // gives 39.
    EXPECT_EQ(open().frame(), (platform::Rect{63, 39, 63 + 528, 39 + 357}));
}

TEST_F(TableWindow, TakesASelectionOnlyOnOk) {
    driver::Window window = open();
    // Cancel has its turn first, while the window still shows Geometric. After an OK the title
    // would be Mix already, and a cancel that changed nothing could not be told apart.
    for (const bool ok : {false, true}) {
        desktop.expect_dialog("Select a Model Result", [ok](driver::Dialog& dialog) {
            dialog.select(resources::result_set_list, "Mix");
            ok ? dialog.ok() : dialog.cancel();
        });
        window.choose(command::select_results);
        window.drawing();
        EXPECT_EQ(window.title(), ok ? "Mix Model Results" : "Geometric Model Results");
    }
}

TEST_F(TableWindow, SavesOneOrAllSetsAndKeepsTheOldFileWhenThatFails) {
    driver::Window window = open();
    expect_save_dialog(resources::file_dialog::save_current_results);
    window.choose(command::save_as);
    const std::string one_set = directory.read("table.txt");
    EXPECT_THAT(one_set, AllOf(HasSubstr("\"Geometric\""), Not(HasSubstr("\"Mix\""))));

    const auto save_all = [&](platform::Answer overwrite, bool fails) {
        expect_save_dialog(resources::file_dialog::save_all_results);
        desktop.expect_message("already exists", overwrite);
        if (fails) {
            desktop.expect_message("Could not save all desired results to disk.");
        }
        window.choose(command::save_as);
        return directory.read("table.txt");
    };
    EXPECT_EQ(save_all(platform::Answer::no, false), one_set);
    {
        // The disk is full only while this object lives, so the block must end before the last
        // save, which has to succeed.
        const harness::FullDisk full(100);
        EXPECT_EQ(save_all(platform::Answer::yes, true), one_set);
    }
    EXPECT_THAT(save_all(platform::Answer::yes, false), StartsWith(one_set + "\n\"Mix\"\n"));
}

TEST_F(TableWindow, ScrollsAndPrintsALongTable) {
    harness::ModelRun run = harness::times_run(harness::ntds_times, 25);
    // With the 34 observed times, 66 predictions make a table of 100 rows.
    run.state.times_to_predict = 66;
    results = run.finish({"Geometric"});
    driver::Window window = open();
    window.press("End");
    EXPECT_THAT(window.texts(), AllOf(Contains("100"), Not(Contains("1"))));

    // 100 rows in two blocks, 22 columns in five; the 34 times add up to 849 days.
    const auto pages = print(window, resources::printer_dialog::current_results);
    // Two blocks of rows by five of columns make ten pages, and the statistics take one more.
    ASSERT_EQ(pages.size(), 11U);
    EXPECT_EQ(pages[0].front(), "Geometric Model Results: test.dat - ML Estimation");
    EXPECT_THAT(pages[0][1], StartsWith("Failure no. Days since Next step Model"));
    EXPECT_THAT(pages[0][3], StartsWith("1 9.00000e+000 N/A"));
    EXPECT_THAT(pages[0][36], AllOf(StartsWith("34 3.50000e+001"), HasSubstr("8.49000e+002")));
    // The columns of one block of rows are printed before the next block starts, so the second
    // block begins at page index 5. The last line of a page is its number, and the last row stands
    // just before it.
    EXPECT_THAT(pages[5].end()[-2], StartsWith("100 N/A N/A"));
    EXPECT_EQ(pages[0].back(), "1-1");
    EXPECT_EQ(pages[9].back(), "2-5");
    EXPECT_THAT(pages[10], Contains("Predicted times to failure for failures 35 - 100"));
    EXPECT_EQ(pages[10].back(), "3");
}

TEST_F(TableWindow, PrintsTheStatisticsOfEverySet) {
    results = small_run(execution::ModelIndex::schneidewind);
    results->sets[0].blocks.status = {
        .evaluation_skipped = true, .goodness_of_fit = 1.5, .degrees_of_freedom = 3};
    results->sets[1].blocks.status = {.final_likelihood = 9,
                                      .chi_square_flag = execution::ChiSquareResult::not_computed};
    const auto pages = print(open(), resources::printer_dialog::all_results);
    // Each set takes five pages of columns and one of statistics. Mix is printed first, as list_a
    // names it, so page index 5 shows the status of sets[1] and index 11 that of the model.
    ASSERT_EQ(pages.size(), 12U);
    EXPECT_THAT(pages[5], Contains("Chi Square goodness of fit statistic: UNAVAILABLE"));
    EXPECT_THAT(pages[5], Contains("Final value of -ln(Prequential likelihood): 9.000000e+000"));
    EXPECT_THAT(pages[11],
                testing::ElementsAre(
                    "Schneidewind Model Results: test.dat - ML Estimation", "Starting point: 2",
                    "Ending point: 5", "Initial parameter estimation end point: 2",
                    "Predicted failure counts for intervals 6 - 7",
                    "Chi Square goodness of fit statistic: 1.500000e+000",
                    "Number of degrees of freedom: 3",
                    "Final value of -ln(Prequential likelihood): UNAVAILABLE", "2"));
}

TEST(TableHelp, HasATopicForEveryContext) {
    for (const int context : {1000, 1150, 1250, 1300, 2000, 2100, 2200, 2300, 3000, 7050, 7150,
                              7200, 10000, 11000, 12000}) {
        EXPECT_TRUE(platform::find_help_topic(harness::source_path("help/RSLTTABL"), context))
            << context;
    }
}

} // namespace
} // namespace table
