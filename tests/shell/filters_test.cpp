/*
 * Applies filters to small sets of failure data and checks the resulting values, the units shown
 * and which commands are enabled. Expected dialogs are set up before the command that opens them,
 * and their functions run while that command is being carried out. Filters build up on one
 * another: removing the last goes back one step, while removing all goes back to the last text
 * that was opened, saved or converted. A refused or cancelled dialog must leave both the values
 * and that chain of filters alone.
 */
#include "harness/programs.h"
#include "resources/data_conversion.h"
#include "resources/filters.h"
#include "shell/trelk_fixture.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace severity = resources::severity;
namespace transform = resources::transform;
namespace time_units = resources::time_units;

// The buttons follow one another as seconds, minutes, hours, so hours is seconds + 2 further down.
constexpr int minutes_button = time_units::seconds + 1;

// Times of severities 1, 3, 1 and 3.
const std::string times = "Hours\n1 10 1\n2 5 3\n3 7 1\n4 2 3\n";

struct Filters : Trelk {
    // Separate from choose_unit so that a test can expect a further message between this dialog
    // and the command.
    void expect_unit(int button) {
        desktop.expect_dialog("Change Time Units", [button](driver::Dialog& dialog) {
            dialog.click(button);
            dialog.ok();
        });
    }
    void choose_unit(int button) {
        expect_unit(button);
        choose(command::change_time_units);
    }

    bool lists(const std::string& text) const { return main_window().shows(text); }
};

TEST_F(Filters, CancelInTheSeverityDialogKeepsTheFilterThatCanBeRemoved) {
    open_text(times);
    choose(command::hann);
    const std::vector<float> smoothed = values();

    expect_cancelled("Subset Failure Data");
    choose(command::select_severity);
    // The values alone would not show whether the cancelled dialog had disturbed the chain of
    // filters, so the removal below has to bring back the unfiltered times as well.
    EXPECT_EQ(values(), smoothed);
    ASSERT_TRUE(enabled(command::remove_last_filter));

    choose(command::remove_last_filter);
    EXPECT_EQ(values(), (std::vector<float>{10, 5, 7, 2}));
    EXPECT_FALSE(enabled(command::remove_last_filter));
    EXPECT_FALSE(enabled(command::remove_all_filters));
}

// Each refusal keeps the dialog open with what was typed; Cancel then leaves the data as they were.
TEST_F(Filters, ASeverityWindowOutsideOneToNineReversedOrEmptyIsRefused) {
    open_text(times);
    // The first three pairs break the range or its order. The last is a valid range that matches
    // none of the severities 1 and 3, hence the other message, picked below by its low limit of 2.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"0", "9"}, {"1", "10"}, {"3", "1"}, {"2", "2"}};
    desktop.expect_dialog("Subset Failure Data", [&](driver::Dialog& dialog) {
        EXPECT_EQ(dialog->text(severity::low), "1");
        EXPECT_EQ(dialog->text(severity::high), "9");
        for (const auto& [low, high] : refused) {
            dialog.type(severity::low, low);
            dialog.type(severity::high, high);
            desktop.expect_message(low == "2" ? "No failure has a severity within these limits"
                                              : "Severity limits must be from 1 to 9");
            dialog.ok();
            // The focus goes back to the low limit even when the high one is at fault, as with 1
            // and 10.
            EXPECT_EQ(dialog.focused(), severity::low);
            EXPECT_EQ(dialog->text(severity::high), high);
        }
        dialog.cancel();
    });
    choose(command::select_severity);
    EXPECT_EQ(values(), (std::vector<float>{10, 5, 7, 2}));
    EXPECT_FALSE(enabled(command::remove_last_filter));
    EXPECT_FALSE(plot_window().shows("sever:"));

    expect_form("Subset Failure Data", {{severity::low, "3"}, {severity::high, "3"}});
    choose(command::select_severity);
    // The time of a failure left out is added to that of the next one kept, so the times still run
    // from failure to failure: 10 + 5 = 15 and 7 + 2 = 9.
    EXPECT_EQ(values(), (std::vector<float>{15, 9}));
    EXPECT_TRUE(plot_window().shows("sever:3-3"));
}

TEST_F(Filters, ZeroToANegativePowerIsRefusedAndChangesNothing) {
    open_text("Hours\n1 0 1\n2 4 1\n");
    desktop.expect_dialog("Transform Failure Data", [&](driver::Dialog& dialog) {
        dialog.type(transform::a, "-1");
        dialog.type(transform::b, "0");
        desktop.expect_message("Cannot raise 0 to a negative power.");
        dialog.ok();
        // The refusal left the dialog open, so new values can be typed into it. Offset 1 is added
        // before raising to the power 0, so 0 and 4 both become 1; added afterwards, it would give
        // 2.
        dialog.type(transform::b, "1");
        dialog.type(transform::a, "0");
        dialog.ok();
    });
    choose(command::power);
    EXPECT_EQ(values(), (std::vector<float>{1, 1}));

    desktop.expect_dialog("Transform Failure Data", [&](driver::Dialog& dialog) {
        // The dialog opens with the values accepted last, not with the refused -1 and 0.
        EXPECT_EQ(dialog->text(transform::a), "0.000000");
        EXPECT_EQ(dialog->text(transform::b), "1.000000");
        // This exponent is itself beyond the range of float, and so is 2, the sum of value and
        // offset, raised to it.
        dialog.type(transform::a, "1e39");
        desktop.expect_message("Chosen values cause floating point overflow.  Choose new values "
                               "for Exponent A, Offset B, or both.");
        dialog.ok();
        dialog.cancel();
    });
    choose(command::power);
    EXPECT_EQ(values(), (std::vector<float>{1, 1}));
}

TEST_F(Filters, ANumberWithADExponentReadsLikeE) {
    open_text(times);
    expect_form("Transform Failure Data", {{transform::a, "1.5d1"}, {transform::b, "1D0"}});
    choose(command::scale);
    // Each time is multiplied by 15 and then 1 is added, as in 10 * 15 + 1 = 151, so both the
    // small and the capital D must have been read as exponents.
    EXPECT_EQ(values(), (std::vector<float>{151, 76, 106, 31}));
}

TEST_F(Filters, RemoveLastFilterRestoresTheUnitAlsoPastTwentyFourFilters) {
    open_text(times);
    for (int filter = 0; filter < 25; ++filter) {
        // Rounding leaves these whole numbers as they are, so only the unit change that follows
        // can alter the values.
        choose(command::round);
    }
    choose_unit(minutes_button);
    EXPECT_EQ(values(), (std::vector<float>{600, 300, 420, 120}));
    EXPECT_TRUE(lists("Minutes Since"));

    choose(command::remove_last_filter);
    EXPECT_EQ(values(), (std::vector<float>{10, 5, 7, 2}));
    EXPECT_TRUE(lists("Hours Since"));
    // Only the unit change is gone; the 25 roundings are still in force.
    EXPECT_TRUE(enabled(command::remove_all_filters));
}

TEST_F(Filters, RemoveAllReturnsToTheLastSavedText) {
    open_text(times);
    choose_unit(minutes_button);
    // Saving moves the point that removing all filters returns to, so the times come back in
    // minutes and not in the hours first opened.
    choose(command::save);
    choose(command::hann);
    choose(command::remove_all_filters);
    EXPECT_EQ(values(), (std::vector<float>{600, 300, 420, 120}));
    EXPECT_TRUE(lists("Minutes Since"));
    EXPECT_FALSE(enabled(command::save));
}

TEST_F(Filters, RemoveAllAfterAConversionReturnsToTheConvertedData) {
    open_text(times);
    expect_form("Change Failure Data Type", {{resources::conversion::length, "12"}});
    choose(command::change_data_type);
    // The failures lie at 10, 15, 22 and 24 hours. Intervals of 12 hours hold one and three of
    // them, as 24 still counts in the second.
    ASSERT_EQ(values(), (std::vector<float>{1, 3}));
    choose_unit(minutes_button);
    choose(command::hann);
    choose(command::remove_all_filters);
    EXPECT_EQ(values(), (std::vector<float>{1, 3}));
    EXPECT_TRUE(lists("Hours in a"));
    // In minutes the length would be 720, so 12 shows that the interval went back to hours along
    // with the heading.
    EXPECT_EQ(app->data.working.counts[0].length, 12);
}

TEST_F(Filters, TheUnitThatTheDataHaveAlreadyChangesNothing) {
    open_text(times);
    // Hours, which the data have already. No filter may be recorded, or there would be something
    // to remove and to save.
    choose_unit(time_units::seconds + 2);
    EXPECT_FALSE(enabled(command::remove_last_filter));
    EXPECT_FALSE(enabled(command::save));
    EXPECT_TRUE(lists("Hours Since"));
}

TEST_F(Filters, AUnitChangeWithoutAFactorIsRefused) {
    // The factor has to be taken out before the command looks for it; the assertion stops the test
    // if the write reports an error.
    ASSERT_FALSE(app->profile.write({{"TimeUnitConversions", "HoursToMinutes", std::nullopt}}));
    open_text(times);
    expect_unit(minutes_button);
    desktop.expect_message("has no factor greater than 0 for these two units");
    choose(command::change_time_units);
    EXPECT_EQ(values(), (std::vector<float>{10, 5, 7, 2}));
    EXPECT_TRUE(lists("Hours Since"));
    EXPECT_FALSE(enabled(command::remove_last_filter));
}

// Data of an unknown unit need no factor: they are only given the unit's name.
TEST_F(Filters, FromAnUnknownUnitTheChangeOnlyRelabels) {
    // Unit names are matched with their capitals, so "hours" is unknown and opening the file
    // brings up the unit dialog by itself.
    expect_file_dialog("Open", directory.write("data.dat", "hours\n1 10 1\n2 5 1\n"));
    desktop.expect_dialog("Change Time Units", [&](driver::Dialog& dialog) {
        EXPECT_EQ(dialog->text(time_units::current), "Unknown");
        desktop.expect_message("click on one of the radio buttons");
        // No button is chosen yet, so OK is refused. Cancel then still opens the file, with its
        // unit left as Unknown.
        dialog.ok();
        dialog.cancel();
    });
    choose(command::open);
    EXPECT_TRUE(lists("Unknown Since"));

    choose_unit(minutes_button);
    // A conversion from hours would have made 600 of the 10.
    EXPECT_EQ(values(), (std::vector<float>{10, 5}));
    EXPECT_TRUE(lists("Minutes Since"));
    choose(command::remove_last_filter);
    EXPECT_TRUE(lists("Unknown Since"));
}

TEST_F(Filters, EveryFilterMarksTheResultsStaleAndTheLegendNamesIt) {
    open(harness::source_path("examples/simulated-times.dat"));
    run_models({"Geometric"});
    EXPECT_FALSE(plot_window().shows("Changed since last model run"));
    choose(command::hann);
    choose(command::round);
    EXPECT_TRUE(plot_window().shows("Raw Data - Changed since last model run"));
    // The legend names the filters in the order in which they were applied.
    EXPECT_TRUE(plot_window().shows("hann|round"));
}

} // namespace
} // namespace shell
