/*
 * Tables of made-up model results are turned into text and compared as a whole, once as comma
 * separated files and once as printed pages. `saved` covers the file form, for which the expected
 * strings fix column titles, number format, order of rows and the words for values that cannot be
 * shown. The printing test looks at positions and counts on the pages instead.
 */
#include "plot/text/text_table.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "plot/made_up_results.h"
#include "plot/text/text_display.h"

namespace plot {
namespace {

using enum workspace::DataType;
using enum workspace::EstimationMethod;
using Kind = PlotDisplayKind;

std::string saved(Kind kind, const execution::FinishedResults& results) {
    return comma_separated(make_text_table(kind, Medium::file, results, {}));
}

TEST(TextTable, TimesBetweenFailures) {
    const auto results =
        made_up_results(times_between_failures, maximum_likelihood,
                        {{"Bad", {.error_code = 1, .goodness_of_fit = 0.5}, execution::infinite},
                         {"Good",
                          {.final_likelihood = 12.5,
                           .bias_distance = 0.25,
                           .trend_distance = 0.125,
                           .noise = execution::infinite,
                           .goodness_of_fit = 0.0625,
                           .ks_fit_flag = execution::KolmogorovResult::not_significant}}});
    // An error code makes the noise unavailable, while a model without an error may well have
    // infinite noise, so the two get different words.
    EXPECT_EQ(saved(Kind::noise, results),
              "Model Name,Model Noise\n\nBad,UNAVAILABLE\nGood,INFINITY\n");
    // The fit distance is shown even for the model with an error, unlike its other statistics.
    EXPECT_EQ(saved(Kind::goodness_of_fit, results),
              "Model Name,KS Distance,95% Fit?\n\nBad,5.000000e-001,No\nGood,6.250000e-002,Yes\n");
    // Bad's infinite prediction gives a reliability of exp(0) = 1, yet it ranks last: the order
    // does not follow the reliability.
    EXPECT_EQ(saved(Kind::ranking_summary, results), // exp(-5 / 10)
              "Model Name,Rank,Reliability\n\nGood,1,6.065307e-001\nBad,2,1.000000e+000\n");
    // The number in brackets is the rank within that column. Infinite and unavailable noise share
    // rank 1, whereas elsewhere the unavailable value comes second.
    EXPECT_EQ(saved(Kind::ranking_detail, results),
              "Model Name,-ln PL,Model Bias,Bias Trend,Model Noise,KS Distance,Rank\n\n"
              "Good,1.250000e+001 (1),2.500000e-001 (1),1.250000e-001 (1),INFINITY (1),"
              "6.250000e-002 (1),1\n"
              "Bad,UNAVAILABLE (2),UNAVAILABLE (2),UNAVAILABLE (2),UNAVAILABLE (1),"
              "5.000000e-001 (2),2\n");
}

TEST(TextTable, FailureCounts) {
    const auto results = made_up_results(
        failure_counts, least_squares,
        {{"A", {.goodness_of_fit = 6, .degrees_of_freedom = 2}, 4},
         {"B", {.goodness_of_fit = 8, .degrees_of_freedom = 2}, 0},
         {"C", {.chi_square_flag = execution::ChiSquareResult::fit_failed}, execution::missing}});
    EXPECT_EQ(saved(Kind::goodness_of_fit, results),
              "Model Name,Chi-Square,Deg/Freedom\n\n"
              "A,6.000000e+000,2\nB,8.000000e+000,2\nC,UNAVAILABLE,UNAVAILABLE\n");
    // B predicts 0 failures, which gives exp(0) = 1. C's missing prediction shows as -1 instead of
    // a probability.
    EXPECT_EQ(saved(Kind::ranking_summary, results), // exp(-4 / 20 * 5)
              "Model Name,Rank,Reliability\n\n"
              "A,1,3.678794e-001\nB,2,1.000000e+000\nC,3,-1.000000e+000\n");
    EXPECT_THAT(saved(Kind::ranking_detail, results),
                testing::StartsWith("Model Name,Chi-Square,Rank\n\nA,6.000000e+000 (1),1\n"));
}

TEST(TextTable, PrintedDetailsKeepEachModelOnOnePageAndAllTextOnTheSheet) {
    driver::start_application();
    std::vector<MadeUpSet> sets;
    for (int i = 0; i < 90; ++i) {
        sets.push_back({"Set " + std::to_string(i)});
    }
    const auto results = made_up_results(times_between_failures, maximum_likelihood, sets);
    const printing::Paper paper = printing::make_paper({4800, 6300}, 1024);
    const printing::Document pages = print_text_display(
        paper, "Title", make_text_table(Kind::ranking_detail, Medium::paper, results, {}));

    // With a single page there would be no page break to test.
    EXPECT_GT(pages.size(), 1U);
    int printed = 0;
    for (const platform::Drawing& page : pages) {
        int names = 0;
        int ranks = 0;
        for (const platform::Text& text : platform::calls_of<platform::Text>(page)) {
            names += text.text.starts_with("Set ") ? 1 : 0;
            ranks += text.text.starts_with("   Rank:  ") ? 1 : 0;
            EXPECT_LE(text.at.x + platform::text_width(text.font, text.text), paper.size.width);
            EXPECT_LE(text.at.y + text.font.height, paper.size.height);
        }
        // Each model has five ranked statistics. A model split between two pages would leave the
        // first of them with a name but too few ranks.
        EXPECT_EQ(ranks, 5 * names);
        printed += names;
    }
    EXPECT_EQ(printed, 90);
}

} // namespace
} // namespace plot
