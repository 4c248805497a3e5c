/*
 * Drives the conversion between times between failures and failure counts the way a user does,
 * through TRELK's menu and dialogs. A test opens a small data file and tells the desktop which
 * dialogs and messages to expect, with the answers to give. Only then does it choose the command,
 * because the dialogs run while the command does. The outcome is read from the working values, the
 * windows and the saved files, or by comparing a scene taken before with one taken after. The
 * tests cover refused input, the converted values, the question about unsaved data and saves that
 * fail.
 */
#include "harness/full_disk.h"
#include "resources/data_conversion.h"
#include "resources/filters.h"
#include "resources/plot_window.h"
#include "shell/trelk_fixture.h"
#include "workspace/data_file.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
namespace control = resources::conversion;

// The unit, then number, time and severity on each line. The four times add up to 24 hours, on
// which the interval counts below rest.
const std::string times = "Hours\n1 10 1\n2 5 3\n3 7 1\n4 2 3\n";
// The second column is the number of failures, the third the length of the interval and the last
// the severity. Interval 1 has two lines because it has failures of two severities.
const std::string counts = "Weeks\n1 2 8 1 0 1 2\n1 1 8 1 0 1 3\n2 0 8 1 1 1 1\n3 3 8 1 2 1 2\n";

// Both helpers answer the same dialog and must be called before change_data_type is chosen. A
// length is given when times become counts, the spacing when counts become times.
struct Conversion : Trelk {
    void expect_length(const std::string& length) {
        expect_form("Change Failure Data Type", {{control::length, length}});
    }
    void expect_even_spacing() {
        desktop.expect_dialog("Change Failure Data Type", [](driver::Dialog& dialog) {
            dialog.click(control::evenly_spaced);
            dialog.ok();
        });
    }
};

// None of these asks about the filtered data, since the conversion does not happen.
TEST_F(Conversion, OneThatWouldGiveNoRecordOrTooManyIsRefusedAndLeavesEverything) {
    struct Case {
        std::string text;
        std::string length; // empty for counts
        std::string message;
    };
    // In the first case 24 hours in steps of 0.01 would make 2400 intervals, more than 1170. The
    // next two have nothing to convert, as all their times or all their counts are 0. The last is
    // one failure above the limit of 8191.
    const std::vector<Case> cases{
        {times, "0.01", "The conversion would give more than 1170 test intervals."},
        {"Hours\n1 0 1\n2 0 1\n", "1", "The times between failures add up to no time"},
        {"Weeks\n1 0 1 1 0 1 1\n2 0 1 1 1 1 1\n", "",
         "The test intervals hold no failure to convert."},
        {"Weeks\n1 8192 1 1 0 1 1\n", "", "The conversion would give more than 8191 failures."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        // Each case starts TRELK anew, so that no filter or window of the case before is part of
        // its scene.
        start();
        open_text(each.text);
        // The filter and the second plot window give the conversion something to lose: if either
        // went, the scenes would differ.
        choose(command::hann);
        plot_window().choose(resources::plot_command::copy);
        const Scene before = scene();
        if (each.length.empty()) {
            expect_even_spacing();
        } else {
            expect_length(each.length);
        }
        desktop.expect_message(each.message);
        choose(command::change_data_type);
        EXPECT_EQ(scene(), before);
    }
}

TEST_F(Conversion, AskForALengthGreaterThanZeroAndCountsThatTheyCanPlace) {
    open_text(times);
    desktop.expect_dialog("Change Failure Data Type", [&](driver::Dialog& dialog) {
        EXPECT_EQ(dialog->text(control::unit), "Hours");
        // The last value is positive but above the largest float, about 3.4e38, so it is refused
        // like the others.
        for (const std::string length : {"0", "-2", "1e39"}) {
            dialog.type(control::length, length);
            // The message comes up while the dialog is open, so it has to be expected in here,
            // before OK. A refusal leaves the dialog open with the field emptied and focused,
            // which lets the next round type again.
            desktop.expect_message("The length of a test interval must be a floating point "
                                   "number greater than 0.");
            dialog.ok();
            EXPECT_EQ(dialog->text(control::length), "");
            EXPECT_EQ(dialog.focused(), control::length);
        }
        dialog.cancel();
    });
    choose(command::change_data_type);
    EXPECT_FALSE(workspace::holds_counts(app->data.working));

    open_text(counts);
    expect_form("Transform Failure Data",
                {{resources::transform::a, "0.5"}, {resources::transform::b, "0"}});
    choose(command::scale);
    // Scaling leaves counts that are not whole. The data are checked before a length or a spacing
    // is asked for, so no dialog is expected here.
    desktop.expect_message("At least one failure count is not a whole number.");
    choose(command::change_data_type);

    expect_file_dialog("Open",
                       directory.write("other.dat", "Weeks\n1 2 8 1 0 1 2\n2 1 0 1 1 1 1\n"));
    // The scaled counts are unsaved, so opening another file asks about them first.
    desktop.expect_message("Save changes", Answer::no);
    choose(command::open);
    // The second interval of other.dat has length 0, in which its failure could not be placed.
    desktop.expect_message("At least one test interval has a length less than or equal to 0.");
    choose(command::change_data_type);
}

TEST_F(Conversion, NoFailureIsLostAtTheLastIntervalsEnd) {
    // 0.1 has no exact binary form, so the sum of ten of them need not be exactly 1.0. The last
    // failure may fall just past the end of the second interval and must still be counted in it.
    // The fifth, at the end of the first interval, belongs to the first, hence 5 and 5.
    open_text("Hours\n1 0.1 1\n2 0.1 1\n3 0.1 1\n4 0.1 1\n5 0.1 1\n6 0.1 1\n7 0.1 1\n8 0.1 1\n"
              "9 0.1 1\n10 0.1 1\n");
    expect_length("0.5");
    choose(command::change_data_type);
    EXPECT_EQ(values(), (std::vector<float>{5, 5}));
}

// The new data have no file: the listing, the one plot window left and a save all say so.
TEST_F(Conversion, TheNewDataTakeTheirOwnTypeSeveritiesAndLineForm) {
    open_text(counts);
    expect_form("Subset Failure Data",
                {{resources::severity::low, "2"}, {resources::severity::high, "2"}});
    choose(command::select_severity);
    plot_window().choose(resources::plot_command::copy);
    expect_even_spacing();
    desktop.expect_message("This file will be closed", Answer::no);
    choose(command::change_data_type);

    // With severity 2 alone the intervals of 8 weeks hold 2, 0 and 3 failures. The first two come
    // 8 / 2 = 4 apart. The empty interval adds its 8 weeks to the wait for the next failure, 8 +
    // 8/3 = 32/3, and the last two follow 8/3 apart.
    EXPECT_THAT(values(),
                testing::ElementsAre(4, 4, testing::FloatEq(32.0F / 3), testing::FloatEq(8.0F / 3),
                                     testing::FloatEq(8.0F / 3)));
    EXPECT_TRUE(main_window().shows("Weeks Since"));
    ASSERT_EQ(desktop.windows("PLOT").size(), 1U);
    EXPECT_THAT(plot_window().title(), StartsWith("Time between failures:"));
    EXPECT_THAT(plot_window().title(), testing::EndsWith("<UNTITLED>"));
    EXPECT_FALSE(enabled(command::remove_all_filters));
    // The range of severities is back at its full width, 1 to 9, although the subset had narrowed
    // it to 2.
    desktop.expect_dialog("Subset Failure Data", [](driver::Dialog& dialog) {
        EXPECT_EQ(dialog->text(resources::severity::low), "1");
        EXPECT_EQ(dialog->text(resources::severity::high), "9");
        dialog.cancel();
    });
    choose(command::select_severity);

    expect_file_dialog("Save As", "converted.dat");
    choose(command::save_as);
    EXPECT_THAT(directory.read("converted.dat"), StartsWith("Weeks\n  1\t4.000000e+000\t  2\n"));
    EXPECT_THAT(plot_window().title(), testing::EndsWith("converted.dat"));
}

TEST_F(Conversion, AsksOnceAboutAModifiedFileAndAlwaysAboutDataWithoutOne) {
    open_text(times);
    choose(command::hann);
    expect_length("100");
    // Yes writes the filtered values to data.dat before the conversion goes on. All 24 hours then
    // fit into one interval of 100, which holds the 4 failures of both severities.
    desktop.expect_message("This file will be closed before doing the conversion.", Answer::yes);
    choose(command::change_data_type);
    EXPECT_THAT(directory.read("data.dat"), HasSubstr("8.750000e+000"));
    EXPECT_EQ(workspace::current_path(app->data), "<UNTITLED>");
    EXPECT_EQ(values(), (std::vector<float>{4}));

    // Nothing was changed since the conversion, yet the question comes, because these counts exist
    // in no file. For the same reason Yes leads to Save As.
    expect_even_spacing();
    desktop.expect_message("This file will be closed", Answer::yes);
    expect_file_dialog("Save As", "counts.dat");
    choose(command::change_data_type);
    EXPECT_THAT(directory.read("counts.dat"), StartsWith("Hours\n  1\t2.000000e+000"));
    // Four failures spread evenly over 100 hours are 25 apart.
    EXPECT_EQ(values(), (std::vector<float>{25, 25, 25, 25}));

    expect_length("100");
    desktop.expect_message("This file will be closed", Answer::no);
    choose(command::change_data_type);
    // The last failure lies at 4 * 25 = 100, exactly the end of the interval, and is counted in
    // it.
    EXPECT_EQ(values(), (std::vector<float>{4}));
}

TEST_F(Conversion, ACancelledOrFailedSaveStopsIt) {
    open_text(times);
    choose(command::hann);
    const Scene before = scene();
    expect_length("100");
    desktop.expect_message("This file will be closed", Answer::cancel);
    choose(command::change_data_type);
    EXPECT_EQ(scene(), before);
    {
        // The disk is full just for this block. The conversions after it need a working disk
        // again.
        const harness::FullDisk full(10);
        expect_length("100");
        desktop.expect_message("This file will be closed", Answer::yes);
        desktop.expect_message("Cannot save file");
        choose(command::change_data_type);
    }
    EXPECT_EQ(scene(), before);
    // The failed save has left the old contents of the file whole, and not a part of the new ones.
    EXPECT_EQ(directory.read("data.dat"), times);

    expect_length("100");
    desktop.expect_message("This file will be closed", Answer::no);
    choose(command::change_data_type);
    const Scene converted = scene();
    expect_even_spacing();
    desktop.expect_message("This file will be closed", Answer::yes);
    // Cancelling the choice of a name stops the conversion just as Cancel in the question does.
    expect_cancelled("Save As");
    choose(command::change_data_type);
    EXPECT_EQ(scene(), converted);
}

// Three failures spread evenly over an hour are 1/3 h apart, which a file holds as 3.333333e-001.
TEST_F(Conversion, TheNewDataHoldTheValuesThatTheirFileWillHold) {
    open_text("Hours\n  1    3  1.0  1.0    0  1.0  1\n");
    expect_even_spacing();
    choose(command::change_data_type);
    // ElementsAre compares exactly. 1.0F / 3 is about 0.33333334, a different float from
    // 0.3333333F, so values that were not rounded to the digits of the file would fail.
    EXPECT_THAT(values(), ElementsAre(0.3333333F, 0.3333333F, 0.3333333F));

    expect_file_dialog("Save As", directory.path / "converted.dat");
    choose(command::save_as);
    workspace::LoadResult saved = workspace::load_data_file(directory.path / "converted.dat");
    // Without this check a refused file would make std::get throw.
    ASSERT_TRUE(std::holds_alternative<workspace::FailureDataWorkspace>(saved));
    EXPECT_TRUE(std::get<workspace::FailureDataWorkspace>(saved).working == app->data.working);
}

} // namespace
} // namespace shell
