/*
 * Checks how the results of a run become the cells of a table, on screen and on paper, and the
 * lines of a saved file. The tests alter the small run made by hand, or compute a real one, and
 * read it back in two ways: row() shortens one table row to a line, and table_file_text() gives
 * the whole file. The two mark gaps differently: a cell says N/A or UNAVAILABLE, where the file
 * holds -1 or -1.00000e+000.
 */
#include "table/cells.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "execution/model_runs.h"
#include "harness/data_sets.h"
#include "support/text.h"
#include "table/small_run.h"
#include "table/table_file.h"

namespace table {
namespace {

using execution::FinishedResults;
using execution::ModelIndex;
using testing::ElementsAre;

// A row in short: numbers as "%g", "-" for not applicable and "?" for unavailable.
std::string row(const FinishedResults& results, int index, int set = 0,
                Medium medium = Medium::screen) {
    const Table table = make_table(results, results.sets[set].name);
    std::ostringstream line;
    for (const Column& column : table.columns) {
        const std::string text(support::trim(cell_text(table, column, index, medium)));
        // A cell that ends in a digit is taken for a number and printed again in short, so
        // 5.00000e-001 becomes 0.5, while INFINITY passes unchanged. back() needs a text that is
        // not empty, so this helper cannot take a blank cell.
        if (std::isdigit(text.back())) {
            line << std::stod(text) << ' ';
        } else {
            line << (text == "N/A" ? "-" : text == "UNAVAILABLE" ? "?" : text) << ' ';
        }
    }
    return std::string(support::trim(line.str()));
}

TEST(Cells, FollowTheClassOfTheirRow) {
    FinishedResults run = small_run();
    // Row 4 has the observation 50 and row 5 has none. Both show the infinite prediction, but only
    // row 4 has a difference: 50 minus infinity.
    run.sets[0].blocks.results[5].prediction = execution::infinite;
    run.sets[0].blocks.results[4].prediction = execution::infinite;
    EXPECT_EQ(row(run, 0), "2 10 - 4 10 0.5 7 8 6 - - - - - - - - - - - - -");
    // The numbers lead back to small_run(): the prediction 4 leaves 20 - 4 = 16, and the elapsed
    // time is 10 + 20 = 30. The third lower bound is -1 there and shows as unavailable.
    EXPECT_EQ(row(run, 1), "3 20 3 4 30 0.5 7 8 16 YES 11 12 ? 21 22 23 31 32 33 9 0.25 0.75");
    EXPECT_EQ(row(run, 3), "5 40 3 4 100 0.5 7 8 36 YES 11 12 ? 21 22 23 31 32 33 - - -");
    EXPECT_EQ(row(run, 4), "6 50 - INFINITY 105 0.5 7 8 -INFINITY - - - - - - - - - - - - -");
    EXPECT_EQ(row(run, 5), "7 - - INFINITY 110 0.5 7 8 - - - - - - - - - - - - - -");
    // The combination shows neither divergence nor parameters, although its blocks are a copy of
    // the model's and hold them.
    EXPECT_EQ(row(run, 1, 1), "3 20 3 4 30 0.5 7 8 16 - - - - - - - - - - 9 0.25 0.75");
}

TEST(Cells, ShowNoNumberThatAFailureHasSpoilt) {
    FinishedResults run = small_run();
    execution::ResultSet& model = run.sets[0];
    // Three causes act at once. The cleared flag makes the first lower bound not applicable. The
    // error code makes the prediction, the curves, the difference and the evaluation unavailable.
    // The estimation flag 2 turns YES into NO in row 3 and makes the next step and the other
    // parameters of that row unavailable.
    model.column_flags[0] = false;
    model.blocks.status.error_code = run.sets[1].blocks.status.error_code = 1;
    model.blocks.results[3].estimation_flag = static_cast<models::ResultFlag>(2);
    EXPECT_EQ(row(run, 1), "3 20 3 ? 30 ? ? ? ? YES - 12 ? 21 22 23 31 32 33 ? ? ?");
    EXPECT_EQ(row(run, 3), "5 40 ? ? 100 ? ? ? ? NO - ? ? ? ? ? ? ? ? - - -");
    // Under the error code the combination loses its next step too, while row 1 of the model keeps
    // its 3.
    EXPECT_EQ(row(run, 1, 1), "3 20 ? ? 30 ? ? ? ? - - - - - - - - - - ? ? ?");
    EXPECT_EQ(title(make_table(run, "Mix")), "Mix Model Partial Results");
}

TEST(Cells, FollowTheMethodAndTheModelsOptions) {
    FinishedResults run = small_run(ModelIndex::generalized_poisson);
    EXPECT_EQ(row(run, 1), "3 20 4 3 4 0.5 7 8 16 YES 11 12 - 21 22 - 31 32 - 9 - -");
    // Once alpha is estimated, the third estimate, 23, appears and the bounds go. Least squares,
    // set on top of that, hides the 23 again, and the likelihood 9 with it.
    run.modelled.snapshot.options.weighting = workspace::PoissonWeighting::alpha_estimated;
    EXPECT_EQ(row(run, 1), "3 20 4 3 4 0.5 7 8 16 YES - - - 21 22 23 - - - 9 - -");
    run.modelled.snapshot.method = workspace::EstimationMethod::least_squares;
    EXPECT_EQ(row(run, 1), "3 20 4 3 4 0.5 7 8 16 YES - - - 21 22 - - - - - - -");

    run = small_run(ModelIndex::schneidewind);
    run.sets[0].blocks.status.evaluation_skipped = true;
    // A negative reliability shows as it is on the screen but as 0 on paper. The skipped
    // evaluation makes the likelihood unavailable, while u and y stay not applicable.
    run.sets[0].blocks.curves[5].reliability = -0.5;
    EXPECT_THAT(row(run, 1), testing::EndsWith("33 ? - -"));
    EXPECT_THAT(row(run, 5), testing::StartsWith("7 - 7 - 4 -0.5 7"));
    EXPECT_THAT(row(run, 5, 0, Medium::paper), testing::StartsWith("7 - 7 - 4 0 7"));
}

// A file may number its failures from 101. A row with an observation shows its number; one past
// the data has none, and takes that of its position, F + r, as the closing page counts them.
TEST(Cells, NumberRowsPastTheDataByTheirPosition) {
    FinishedResults run = small_run();
    for (execution::ModelledDataPoint& point : run.modelled.data) {
        // The number 0 belongs to the entry past the data and must stay 0. Row 5 then shows 2 + 5
        // = 7, not 107.
        point.number += point.number == 0 ? 0 : 100;
    }
    EXPECT_THAT(row(run, 0), testing::StartsWith("102 10 "));
    EXPECT_THAT(row(run, 4), testing::StartsWith("106 50 "));
    for (const Medium medium : {Medium::screen, Medium::paper}) {
        EXPECT_THAT(row(run, 5, 0, medium), testing::StartsWith("7 - "));
        EXPECT_THAT(row(run, 5, 1, medium), testing::StartsWith("7 - "));
    }
    const std::string text = table_file_text(run, {"Geometric"}, "a");
    const auto lines = support::split_lines(text);
    EXPECT_THAT(lines[12], testing::StartsWith("102 ,"));
    EXPECT_THAT(lines[17], testing::StartsWith("7, -1, -1, "));
}

std::string repeated(const std::string& text, int count) {
    // The recursion ends at 0 alone, so the count must not be negative.
    return count == 0 ? "" : text + repeated(text, count - 1);
}

const std::string blank = "\"                  \"";
const std::string curve = "5.00000e-001, 7.00000e+000, 8.00000e+000";
// These follow the order of the columns: three lower bounds, three estimates, three upper bounds.
// The -1 of the third lower bound is written in full like a number, unlike the plain -1 of a field
// that does not apply.
const std::string parameters = "1.10000e+001, 1.20000e+001, -1.00000e+000, 2.10000e+001, "
                               "2.20000e+001, 2.30000e+001, 3.10000e+001, 3.20000e+001, "
                               "3.30000e+001";

TEST(TableFile, OfTimesIsExact) {
    FinishedResults run = small_run();
    // The file writes the flag itself, here the 2 in the line of row 2, and keeps the parameters
    // of that row, which the screen would show as unavailable.
    run.sets[0].blocks.results[2].estimation_flag = static_cast<models::ResultFlag>(2);
    const std::string evaluation = ", 9.00000e+000, 2.50000e-001, 7.50000e-001";
    const std::string text = table_file_text(run, {"Geometric"}, "my data.dat");
    // The lines are compared whole, blanks included. Some separators have their blank before the
    // comma and others after it, and their places depend on the kind of row.
    EXPECT_THAT(
        support::split_lines(text),
        ElementsAre(
            "\"my data.dat\"", "\"Starting Point:    2\"", "\"End Point:    5\"",
            "\"End point for initial parameter estimation:    2\"",
            "\"Predictions for next 2 steps ahead\"",
            "\"Parameter estimation method:  Maximum Likelihood\"", "", "\"Geometric\"",
            repeated(blank + ",", 11) + R"("  low 95% value:  ",)" + repeated(blank + ",", 2) +
                R"("   Most likely:   ",)" + repeated(blank + ",", 2) + R"("  high 95% value: ")",
            R"("   Failure no.    ","Hours since","    Next step     ","      Model       ",)"
            R"("  Elapsed time T  "," Est. reliability: "," Est'd cumulative ",)"
            R"("Failure intensity ","  Did Estimates   ","Actuals-Estimates ",)" +
                repeated(R"("  Proportional-   ","      Hazard      ","  Purification    ",)", 3) +
                R"x("   -1 * ln(PL)    ","       u(i)       ","       y(i)       ")x",
            blank +
                R"(,"last failure   ","   Prediction     ","    Estimates     ",)"
                R"("  from test start ","2.00000e+000 Hr","  failures by T   ",)"
                R"("at elapsed time T ","     Diverge?     ",)" +
                blank +
                repeated(R"(,"  ity constant    ","       rate       ","   tion level     ")", 3) +
                "," + blank,
            "",
            "2 ,1.00000e+001 ,-1, 4.00000e+000, 1.00000e+001, " + curve + ", -1, 6.00000e+000" +
                repeated(", -1", 12),
            "3, 2.00000e+001, 3.00000e+000, 4.00000e+000, 3.00000e+001, " + curve +
                ", 0, 1.60000e+001, " + parameters + evaluation,
            "4, 3.00000e+001, 3.00000e+000, 4.00000e+000, 6.00000e+001, " + curve +
                ", 2, 2.60000e+001, " + parameters + evaluation,
            "5, 4.00000e+001, 3.00000e+000, 4.00000e+000, 1.00000e+002, " + curve +
                ", 0, 3.60000e+001, " + parameters + ", -1, -1, -1",
            "6, 5.00000e+001, -1, 4.00000e+000, 1.05000e+002, 5.00000e-001 ,7.00000e+000, "
            "8.00000e+000, -1, 4.60000e+001" +
                repeated(", -1", 12),
            "7, -1, -1, 4.00000e+000, 1.10000e+002, 5.00000e-001, 7.00000e+000 ,8.00000e+000" +
                repeated(", -1", 14)));
}

TEST(TableFile, OfCountsHasItsOwnFieldsAndACombinationAShortHeading) {
    const std::string text = table_file_text(small_run(ModelIndex::schneidewind), {"Mix"}, "a");
    const auto lines = support::split_lines(text);
    // Twelve heading lines and six rows; the indices below rely on this.
    ASSERT_EQ(lines.size(), 18U);
    EXPECT_EQ(lines[10], blank +
                             R"(,"  test interval   ","  Length - Hours","   Prediction     ",)"
                             R"("    Estimates     ","2.00000e+000 Hr","number of failures",)"
                             R"("  intensity at T  ","     Diverge?     ",)" +
                             blank + "," + blank);
    EXPECT_EQ(lines[12], "2 ,1.00000e+001 ,4.00000e+000, -1, 4.00000e+000, " + curve +
                             ", -1, 6.00000e+000" + repeated(", -1", 12));
    // The heading names no parameters, but the line of the combination still carries the flag, the
    // nine parameter fields and the likelihood from its blocks.
    EXPECT_EQ(lines[13], "3, 2.00000e+001, 4.00000e+000, 3.00000e+000, 4.00000e+000, " + curve +
                             ", 0, 1.60000e+001, " + parameters + ", 9.00000e+000, -1, -1");
    EXPECT_EQ(lines[17], "7, -1, 7.00000e+000, -1, 4.00000e+000, " + curve + repeated(", -1", 14));
}

// Where the run has no estimate for a row, the row has no difference either: the file writes -1.
TEST(TableFile, HasNoActualMinusEstimateWithoutAnEstimate) {
    FinishedResults run = small_run();
    // The file writes a missing value as -1. Used as a number it would give a difference of 10 + 1
    // = 11. The next row is untouched and keeps 20 - 4 = 16.
    run.sets[1].blocks.results[0].prediction = execution::missing;
    EXPECT_EQ(row(run, 0, 1), "2 10 - ? 10 0.5 7 8 ? - - - - - - - - - - - - -");
    const std::string mix_text = table_file_text(run, {"Mix"}, "a");
    const auto mix = support::split_lines(mix_text);
    EXPECT_EQ(mix[12], "2 ,1.00000e+001 ,-1, -1.00000e+000, 1.00000e+001, " + curve +
                           ", -1, -1.00000e+000" + repeated(", -1", 12));
    EXPECT_THAT(mix[13], testing::HasSubstr(", 0, 1.60000e+001, "));

    // A model whose final fit failed has no estimate in any row.
    execution::ResultBlocks& failed = run.sets[0].blocks;
    store_failed_fit(failed);
    failed.results[3].estimation_flag = static_cast<models::ResultFlag>(2);
    const std::string text = table_file_text(run, {"Geometric"}, "a");
    const auto lines = support::split_lines(text);
    // Rows 0 to 4 have an observation, so their difference, field 9 counted from 0, is a number
    // that can be missing. Row 5 has none and holds a plain -1 there, so it is left out.
    for (const std::size_t line : {12, 13, 14, 15, 16}) {
        const auto fields = support::split_words(lines[line], ",");
        EXPECT_EQ(support::trim(fields.at(9)), "-1.00000e+000") << lines[line];
    }
}

// With alpha estimated the model has no bounds; they are written as missing, not as 0.
TEST(TableFile, HasNoBoundsOfGeneralizedPoissonWithAlphaEstimated) {
    harness::ModelRun model_run = harness::counts_run(harness::tandem_counts, 11);
    model_run.state.options.weighting = workspace::PoissonWeighting::alpha_estimated;
    for (std::size_t i = 0; i < model_run.data.counts.size(); i += 2) {
        model_run.data.counts[i].length = 2; // alpha is found only from lengths that differ
    }
    const FinishedResults run = model_run.finish({"Generalized Poisson"});
    const std::string text = table_file_text(run, {"Generalized Poisson"}, "a");
    const auto lines = support::split_lines(text);
    ASSERT_EQ(lines.size(), 12U + 21U);
    for (std::size_t line = 12 + 11; line < 12 + 20; ++line) {
        const auto fields = support::split_words(lines[line], ",");
        SCOPED_TRACE(lines[line]);
        // A 0 shows that the step of this row succeeded. Without this check, a -1 below could come
        // from a failed step and not from the weighting.
        ASSERT_EQ(support::trim(fields.at(8)), "0");
        // Fields 10 to 12 are the lower bounds, 13 to 15 the estimates and 16 to 18 the upper
        // bounds.
        for (const std::size_t bound : {10, 11, 12, 16, 17, 18}) {
            EXPECT_EQ(support::trim(fields.at(bound)), "-1.00000e+000");
        }
        EXPECT_GT(std::stod(std::string(fields.at(15))), 0); // the estimated alpha
    }
}

} // namespace
} // namespace table
