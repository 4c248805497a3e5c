/*
 * Checks the Kolmogorov and chi-square tests and the applicability analysis, mostly on numbers
 * small enough to work out by hand. The applicability tests feed ready-made forecasts to the
 * analysis, so their expected values depend on no model; a few cases run Jelinski-Moranda on the
 * NTDS times to see where a run ends.
 */
#include "checks.h"
#include "harness/data_sets.h"
#include "models/goodness_of_fit.h"
#include "models/times/jelinski_moranda.h"

namespace models {
namespace {

using testing::ElementsAre;

TEST(Kolmogorov, DistanceAndCriticalValues) {
    // The values are sorted first, and both sides of each step count. For 0.3 the step rises to 1,
    // 0.7 above it; for 0.1, 0.8, 0.9 the widest gap is just before 0.8, where the step is still
    // at 1/3.
    expect_close(
        {kolmogorov_distance(std::vector{0.3}), kolmogorov_distance(std::vector{0.9, 0.1, 0.8})},
        {0.7, 0.8 - 1.0 / 3});
    // An undefined value gives the largest distance there can be, so it cannot pass for a good
    // fit.
    EXPECT_EQ(kolmogorov_distance(std::vector{0.5, std::nan(""), 0.2}), 1);
    expect_close({kolmogorov_critical_value(1), kolmogorov_critical_value(20),
                  kolmogorov_critical_value(22), kolmogorov_critical_value(45),
                  kolmogorov_critical_value(51)},
                 {0.975, 0.294, 0.282, 0.2, 0.190438});
    // Reaching the critical value is enough. As a float, 0.294 lies about 2e-10 below the decimal,
    // and it must still count as reached.
    EXPECT_EQ(kolmogorov_significance(20, 0.294F), KolmogorovVerdict::significant);
    EXPECT_EQ(kolmogorov_significance(20, 0.293), KolmogorovVerdict::not_significant);
}

TEST(ChiSquare, PoolsIntervalsIntoCells) {
    const std::vector<double> observed{1, 3, 5, 0, 2};
    const std::vector<double> expected(5, 2.0);
    const ChiSquare pooled = chi_square_statistic(observed, expected, 0, standard_cell_frequency);
    // Intervals are joined until the expected count is at least 5: 1 + 3 + 5 = 9 against 6 gives
    // 9/6, and the remaining 0 + 2 = 2 against 4 gives 4/4.
    expect_close({pooled.statistic, pooled.last_cell}, {9.0 / 6 + 4.0 / 4, 4});
    EXPECT_EQ(pooled.degrees_of_freedom, 1);
    EXPECT_EQ(pooled.flag, ChiSquareFlag::short_last_cell);
    // Two cells less one, less one estimated parameter, leave 0 degrees of freedom; this flag
    // takes precedence over the short last cell.
    EXPECT_EQ(chi_square_statistic(observed, expected, 1, 5).flag,
              ChiSquareFlag::no_degrees_of_freedom);

    const ChiSquare unpooled =
        chi_square_statistic(observed, std::vector{2.0, 2.0, 2.0, 0.0, 2.0}, 2, -1);
    // A frequency of -1 turns pooling off: 0.5 + 0.5 + 4.5 + 0 + 0. The interval with 0 expected
    // and 0 observed adds nothing but still counts as a cell, so 5 - 1 - 2 = 2.
    EXPECT_EQ(unpooled.statistic, 5.5);
    EXPECT_EQ(unpooled.degrees_of_freedom, 2);
    EXPECT_EQ(unpooled.flag, ChiSquareFlag::valid);
}

const Forecasts two_forecasts{{.accuracy = 2, .u = 0.75, .median = 4},
                              {.accuracy = 3, .u = 0.5, .median = 5}};

TEST(Applicability, GivesTheValuesBehindEachStatistic) {
    EXPECT_THAT(applicability_analysis(two_forecasts, ApplicabilityOption::accuracy).values,
                ElementsAre(2, 3));
    const auto u_plot = applicability_analysis(two_forecasts, ApplicabilityOption::bias);
    EXPECT_THAT(u_plot.values, ElementsAre(0.5, 0.75));
    EXPECT_THAT(u_plot.u_in_time_order, ElementsAre(0.75, 0.5));
    // Each u becomes -ln(1 - u), here 2 ln 2 and ln 2, and the running sums are divided by the
    // total: 2/3 and 3/3.
    expect_close(applicability_analysis(two_forecasts, ApplicabilityOption::trend).values,
                 {2.0 / 3, 1});
}

TEST(Applicability, StopsAtTheFirstFailure) {
    Forecasts forecasts = two_forecasts;
    forecasts.push_back({.flag = ResultFlag::iteration_limit});
    // A good forecast after the failed one must be left out: with it the accuracy would be 7, not
    // 5.
    forecasts.push_back(two_forecasts.front());
    for (const auto& [option, so_far] : {std::pair{ApplicabilityOption::accuracy, 5.0},
                                         {ApplicabilityOption::bias, 0},
                                         {ApplicabilityOption::noise, 0.25},
                                         {ApplicabilityOption::trend, 0}}) {
        const auto outputs = applicability_analysis(forecasts, option);
        EXPECT_EQ(outputs.flag, ResultFlag::iteration_limit);
        // The failed fit is counted too.
        EXPECT_EQ(outputs.fits, 3U);
        EXPECT_EQ(outputs.statistic, so_far);
    }

    // The first ten NTDS times show no growth, and nothing follows the last.
    EXPECT_EQ(jm_applicability_run(harness::ntds_times, {10, 33}).size(), 1U);
    EXPECT_EQ(jm_applicability_run(harness::ntds_times, {34, 40}).back().flag,
              ResultFlag::not_appropriate);
    EXPECT_TRUE(jm_applicability_run(harness::ntds_times, {30, 29}).empty());
}

TEST(Applicability, TrendRefusesUValuesThatItCannotPlot) {
    const auto certain = applicability_analysis(Forecasts{{.u = 0.5}, {.u = 1}, {.u = 0.5}},
                                                ApplicabilityOption::trend);
    // For u = 1 the term -ln(1 - u) is infinite, so the analysis stops at the second forecast.
    EXPECT_EQ(certain.flag, ResultFlag::u_reached_one);
    EXPECT_EQ(certain.fits, 2U);
    EXPECT_EQ(applicability_analysis(Forecasts(2), ApplicabilityOption::trend).flag,
              ResultFlag::not_appropriate);
}

} // namespace
} // namespace models
