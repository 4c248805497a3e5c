/*
 * Opens small and long data files and checks how the main window lists them: the text of headings
 * and rows, their columns and the scrolling. The checks read the text calls of the window's
 * drawing, so only what is drawn at the current size and scroll position counts. Row numbers in
 * the first column tell which part of the data is in view. A file has to be opened before the
 * window is sized by rows, since the line height is measured from the headings drawn.
 */
#include "resources/filters.h"
#include "shell/trelk_fixture.h"
#include "support/numbers.h"

namespace shell {
namespace {

using platform::Axis;
using testing::ElementsAre;

// Failures 1 .. n, each 1.5 hours after the one before, of severity 2.
std::string failures(int n) {
    std::string text = "Hours\n";
    for (int number = 1; number <= n; ++number) {
        text += std::to_string(number) + " 1.5 2\n";
    }
    return text;
}

struct Listing : Trelk {
    std::vector<platform::Text> lines() const {
        return platform::calls_of<platform::Text>(main_window().drawing());
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> texts = main_window().texts();
        // Drops the two heading lines, which have to be there. The blank line below them is not
        // drawn as text and needs no removing.
        texts.erase(texts.begin(), texts.begin() + 2);
        return texts;
    }
    // Measured between the two headings, so it follows whatever font is in use; at() throws if
    // fewer than two lines are drawn.
    int line_height() const { return lines().at(1).at.y - lines().at(0).at.y; }

    // Room for this many rows under the headings and the blank line.
    void show_rows(int count) { main_window().resize({800, line_height() * (count + 3)}); }
};

TEST_F(Listing, TimesLineUpAtTheTabStopsUnderTheirHeadings) {
    open_text("Hours\n1 10 1\n2 5 3\n");
    // The stops are at 0, 7 and 23, and the numbers at either end are padded to three characters,
    // so the severity's digit stands at 25.
    EXPECT_THAT(main_window().texts(),
                ElementsAre("Error  Hours Since     Severity", " No.   Last Failure    ",
                            "  1    1.000000e+001     1", "  2    5.000000e+000     3"));
}

TEST_F(Listing, CountsHaveARowForEachSeverityAndOneForAnIntervalWithoutFailures) {
    expect_file_dialog("Open",
                       directory.write("counts.dat", "Unknown\n1 2 8 1 0 1 2\n1 1 8 1 0 1 "
                                                     "3\n2 0 8 1 1 1 1\n3 3 8 0.5 2 1 2\n"));
    // The unit "Unknown" brings up this dialog on opening; cancelling it keeps the unit, which
    // then stands in the heading.
    expect_cancelled("Change Time Units");
    choose(command::open);
    const std::vector<std::string> texts = main_window().texts();
    // Two headings and four rows: interval 1 has one for each of its two severities.
    ASSERT_EQ(texts.size(), 6U);
    EXPECT_EQ(texts[0].substr(0, 30), "Test   Number of       Unknown");
    EXPECT_EQ(texts[0].substr(87), "Severity");
    EXPECT_EQ(texts[1].substr(55, 13), " to Include  ");

    // Field by field, at the stops 0, 7, 23, 39, 55 (where the padded number starts) 71 and 87.
    const std::vector<std::vector<std::string>> expected{
        {"  1", "2.000000e+000", "8.000000e+000", "1.000000e+000", "      0", "1.000000e+000",
         "  2"},
        {"  1", "1.000000e+000", "8.000000e+000", "1.000000e+000", "      0", "1.000000e+000",
         "  3"},
        {"  2", "0.000000e+000", "8.000000e+000", "1.000000e+000", "      1", "1.000000e+000",
         "N/A"},
        {"  3", "3.000000e+000", "8.000000e+000", "5.000000e-001", "      2", "1.000000e+000",
         "  2"},
    };
    const std::vector<std::size_t> stops{0, 7, 23, 39, 55, 71, 87};
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (std::size_t field = 0; field < stops.size(); ++field) {
            // The part compared is only as long as the expected text, so the padding between
            // fields is left out.
            EXPECT_EQ(texts[row + 2].substr(stops[field], expected[row][field].size()),
                      expected[row][field])
                << "row " << row << ", field " << field;
        }
    }

    expect_form("Subset Failure Data",
                {{resources::severity::low, "3"}, {resources::severity::high, "3"}});
    choose(command::select_severity);
    // An interval whose failures all fall outside the limits keeps a row, with a count of 0 and no
    // severity; interval 1 loses only its row of severity 2.
    EXPECT_EQ(rows().size(), 3U);
    EXPECT_EQ(rows()[0].substr(87), "  3");
    EXPECT_EQ(rows()[1].substr(87), "N/A");
    EXPECT_EQ(rows()[2].substr(7, 13), "0.000000e+000");
}

TEST_F(Listing, ScrollsByBarWheelAndKeysUntilTheLastPageFillsTheWindow) {
    open_text(failures(40));
    show_rows(30);
    // 40 rows with room for 30 leave 10 to scroll, so that row 40 ends up at the bottom and no
    // empty space follows it.
    EXPECT_EQ(main_window().scroll_maximum(Axis::vertical), 10);

    main_window().turn_wheel(1);
    const int after_a_notch = main_window().scroll_position(Axis::vertical);
    EXPECT_GT(after_a_notch, 0);
    // How far one notch goes is left open; the first row must only match the position, which
    // counts from 0 while the rows count from 1.
    EXPECT_EQ(rows().front().substr(0, 3), support::format("%3d", after_a_notch + 1));

    main_window().press("PgDown");
    EXPECT_EQ(main_window().scroll_position(Axis::vertical), 10);
    EXPECT_EQ(rows().front().substr(0, 3), " 11");
    EXPECT_EQ(rows().back().substr(0, 3), " 40");

    main_window().press("Up");
    EXPECT_EQ(main_window().scroll_position(Axis::vertical), 9);
    main_window().turn_wheel(-20);
    EXPECT_EQ(main_window().scroll_position(Axis::vertical), 0);
    EXPECT_EQ(rows().front().substr(0, 3), "  1");

    // Fewer rows than fit: the listing starts at the first.
    main_window().press("PgDown");
    // The listing was scrolled just before, so growing the window has to take the position back to
    // 0.
    show_rows(45);
    EXPECT_EQ(main_window().scroll_maximum(Axis::vertical), 0);
    EXPECT_EQ(rows().front().substr(0, 3), "  1");
    EXPECT_EQ(rows().size(), 40U);
}

TEST_F(Listing, ScrollsSidewaysAcrossTheWideRowsOfCounts) {
    open_text("Weeks\n1 2 8 1 0 1 2\n");
    main_window().resize({300, 300});
    const int maximum = main_window().scroll_maximum(Axis::horizontal);
    ASSERT_GT(maximum, 0);
    const int left = lines().at(2).at.x;
    main_window().press("Right");
    EXPECT_EQ(main_window().scroll_position(Axis::horizontal), 1);
    const int character = left - lines().at(2).at.x;
    EXPECT_GT(character, 0);

    // Goes more steps than there are, to show that the position stops at the maximum and the text
    // moves no further.
    for (int column = 0; column < maximum + 5; ++column) {
        main_window().press("Right");
    }
    EXPECT_EQ(main_window().scroll_position(Axis::horizontal), maximum);
    EXPECT_EQ(lines().at(2).at.x, left - maximum * character);
}

// A new file starts at its top, whatever was scrolled before.
TEST_F(Listing, ANewFileIsListedFromItsFirstRow) {
    open_text(failures(200));
    show_rows(30);
    main_window().press("PgDown");
    main_window().press("PgDown");
    ASSERT_GT(main_window().scroll_position(Axis::vertical), 0);
    // 100 rows with room for 30 can still be scrolled by 70, so the return to 0 is not just forced
    // by a shorter listing.
    open(directory.write("other.dat", failures(100)));
    EXPECT_EQ(main_window().scroll_position(Axis::vertical), 0);
    EXPECT_EQ(rows().front().substr(0, 3), "  1");
}

} // namespace
} // namespace shell
