/*
 * Prints failure data to a PDF file and compares the lines read back from its pages. The fixture
 * holds the data, the model range and the printer settings; a test fills them and calls print,
 * which picks the observations.
 */
#include "shell/data_printing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/scratch_directory.h"
#include "printing/pdf_files.h"

namespace shell {
namespace {

using testing::ElementsAre;

struct DataPrinting : testing::Test {
    // Returns the lines of each page. They are read before the scratch directory goes at the end
    // of the call.
    std::vector<std::vector<std::string>> print(printing::ObservationRange range) {
        const harness::ScratchDirectory directory;
        printers.data.observations = range;
        harness::expect_pdf_file_dialog(desktop, directory.path / "data.pdf");
        EXPECT_TRUE(print_data_text(data, state, printers));
        return harness::pdf_pages(directory.path / "data.pdf");
    }

    driver::Desktop desktop;
    workspace::FailureDataWorkspace data;
    workspace::WorkspaceState state;
    printing::Printers printers{.data = {.printer = platform::pdf_printer}};
};

TEST_F(DataPrinting, ListsTheChosenRangeOfTimesOverNumberedPages) {
    data.working.unit = workspace::TimeUnit::hours;
    for (int number = 1; number <= 150; ++number) {
        data.working.times.push_back({number, 2.5, 3});
    }
    const auto all = print(printing::ObservationRange::all);
    ASSERT_EQ(all.size(), 3U);
    int rows = 0;
    for (std::size_t page = 0; page < all.size(); ++page) {
        auto line = std::find(all[page].begin(), all[page].end(), "Failure Hours Since Severity");
        ASSERT_NE(line, all[page].end());
        // Skips the two heading lines and stops before the last line, which is the page number.
        for (line += 2; line < all[page].end() - 1; ++line) {
            EXPECT_EQ(*line, std::to_string(++rows) + " 2.500000e+000 3");
        }
        EXPECT_EQ(all[page].back(), std::to_string(page + 1));
    }
    EXPECT_EQ(rows, 150);

    state.range = {149, 150, 149};
    const auto modelled = print(printing::ObservationRange::modelling_range).at(0);
    EXPECT_THAT(
        std::vector(modelled.end() - 4, modelled.end()),
        ElementsAre("Number Last Failure", "149 2.500000e+000 3", "150 2.500000e+000 3", "1"));
}

TEST_F(DataPrinting, ListsCountsBySeverity) {
    data.working.type = workspace::DataType::failure_counts;
    // The first count is the total and the others go by severity: interval 2 has 4 failures, 3 of
    // severity 2 and 1 of severity 5.
    data.working.counts = {
        {1, {1, 1}, 8, 1, 1, 1}, {2, {4, 0, 3, 0, 0, 1}, 8, 1, 2, 1}, {3, {}, 8, 1, 3, 1}};
    printers.data.first_observation = 2;
    // Beyond the last interval, so the list ends at 3.
    printers.data.last_observation = 9;
    const auto page = print(printing::ObservationRange::selected).at(0);
    // Each severity with failures gets its own row. An interval without failures still gets one,
    // with N/A as its severity.
    EXPECT_THAT(
        std::vector(page.end() - 5, page.end()),
        ElementsAre("val Number Failures Test Interval tion Tested to Include cum. failures",
                    "2 3.000000e+000 8.000000e+000 1.000000e+000 2 1.000000e+000 2",
                    "2 1.000000e+000 8.000000e+000 1.000000e+000 2 1.000000e+000 5",
                    "3 0.000000e+000 8.000000e+000 1.000000e+000 3 1.000000e+000 N/A", "1"));
}

} // namespace
} // namespace shell
