/*
 * The numbers, titles and legend remarks behind each display are compared with values worked out
 * by hand from the small plots. `displays_of_times` and `displays_of_counts` hold the expected
 * results, one entry per display kind that the data type supports, and `expect_displays` builds
 * the series for each entry and checks it. Further tests change the data, the results or the
 * estimation method after the plot is made, to show which of them the models and the legend depend
 * on. Sources are taken from the plot again after such changes.
 */
#include "plot/drawing/titles.h"
#include "plot/series/legend_contents.h"
#include "plot/series/plot_series.h"
#include "plot/small_plots.h"

#include <cmath>
#include <gmock/gmock.h>

namespace plot {
namespace {

using testing::ElementsAre;
using Values = std::vector<double>;
using enum PlotDisplayKind;

// Empty data vectors mean that the display shows no raw data, only the models.
struct Expected {
    PlotDisplayKind kind;
    std::string x_title;
    std::string y_title;
    Values data_x;
    Values data_y;
    Values model_x; // of set A
    Values model_y;
};

const Values data_numbers{12, 13, 14, 15};
// The models cover the same observations as the data, from the second one on, plus number 16 for
// the prediction.
const Values model_numbers{12, 13, 14, 15, 16};
const Values intensities{5, 4, 3, 2, 1};
const Values cumulatives{1.5, 2.5, 3.5, 4.5, 5.5};
const Values reliabilities{0.1, 0.3, 0.5, 0.7, 0.9};
const Values predictions{4, 2, 0, 8, 12};

// clang-format off
std::vector<Expected> displays_of_times() {
    const std::string time = "Cumulative time between failures - Days";
    // The gaps 4, 0, 10 and 6 are added to the first time, 2. The gap of 0 makes 6 appear twice.
    const Values data_x{6, 6, 16, 22};
    const Values model_x{6, 6, 16, 22, 23}; // the prediction comes 5% of 20 later
    // Raw intensity is 1 / gap, so a gap of 0 gives infinity. Raw reliability is exp(-2 / gap):
    // exp(-2 / 4) = 0.606531, and 0 for the gap of 0. The total includes the first observation and
    // lifts the curve by its number: 11 + 1.5 = 12.5. The bias displays put the i-th of n values,
    // in rising order, at i / (n + 1), here 1/3 and 2/3. The likelihood ratio is exp(largest -
    // own) over the sets' -ln likelihoods: exp(2 - 1) = 2.718282 at 13, where B is largest, and
    // exp(3 - 3) = 1 at 14.
    return {
        {times, "Failure number", "Time between failures - Days",
         data_numbers, {4, 0, 10, 6}, model_numbers, predictions},
        {intensity, time, "Failures per Day ",
         data_x, {0.25, infinity, 0.1, 1 / 6.0}, model_x, intensities},
        {cumulative, time, "Total Failures",
         {2, 6, 6, 16, 22}, {11, 12, 13, 14, 15}, model_x, {12.5, 13.5, 14.5, 15.5, 16.5}},
        {cumulative_from_start, time, "Total Failures",
         data_x, {1, 2, 3, 4}, model_x, cumulatives},
        {reliability, time, "Reliability for next 2.000 Days",
         data_x, {0.606531, 0, 0.818731, 0.716531}, model_x, reliabilities},
        {bias, "Failure Probability - u(i)", "Failure Probability - CDF",
         {}, {}, {0.3, 0.8}, {1 / 3.0, 2 / 3.0}},
        {bias_trend, "Transformed Failure Probability - y(i)", "Transformed Failure Probability - CDF",
         {}, {}, {0.4, 1}, {1 / 3.0, 2 / 3.0}},
        {prequential_likelihood, "Failure Number", "-ln Prequential Likelihood",
         {}, {}, {13, 14}, {1, 3}},
        {relative_accuracy, "Failure Number", "Prequential Likelihood Ratio",
         {}, {}, {13, 14}, {2.718282, 1}},
        {bias_scatter, "Failure Number", "Failure Probability",
         {}, {}, {13, 14}, {0.8, 0.3}},
    };
}

std::vector<Expected> displays_of_counts() {
    const std::string number = "Test Interval Number";
    const std::string time = "Cumulative time to failure - Weeks";
    const Values data_x{3, 5, 9, 10};
    const Values model_x{3, 5, 9, 10, 13};
    // Length divided by failures: 2 / 4 = 0.5, 2 / 0 gives infinity, 4 / 5 = 0.8 and 1 / 2 = 0.5.
    const Values observed_times{0.5, infinity, 0.8, 0.5};
    // The same with the predicted counts: 2 / 4, 2 / 2, 4 / 0, 1 / 8, and 3 / 12 for the interval
    // still to come.
    const Values fitted_times{0.5, 1, infinity, 0.125, 0.25};
    // This is exp(-2 * failures / length): 4 failures in 2 weeks give exp(-4) = 0.018316, no
    // failures give 1, and 5 in 4 weeks give exp(-2.5) = 0.082085.
    const Values observed_reliability{0.018316, 1, 0.082085, 0.018316};
    const Values totals{8, 12, 12, 17, 19};
    // The curve's own 1.5 to 5.5 on top of the 8 failures in the first interval, which the fit
    // leaves out.
    const Values fitted_totals{9.5, 10.5, 11.5, 12.5, 13.5};
    return {
        {counts_by_interval, number, "Number of Failures",
         data_numbers, {4, 0, 5, 2}, model_numbers, predictions},
        {counts_by_time, time, "Number of Failures",
         data_x, {4, 0, 5, 2}, model_x, predictions},
        {intensity_by_interval, number, "Failures per Week ",
         data_numbers, {2, 0, 1.25, 2}, model_numbers, intensities},
        {intensity_by_time, time, "Failures per Week ",
         data_x, {2, 0, 1.25, 2}, model_x, intensities},
        {lengths_by_interval, number, "Test Interval Length - Weeks",
         data_numbers, {2, 2, 4, 1}, model_numbers, {2, 2, 4, 1, 3}},
        {lengths_by_time, time, "Test Interval Length -Weeks",
         data_x, {2, 2, 4, 1}, model_x, {2, 2, 4, 1, 3}},
        {cumulative, number, "Total Failures",
         {11, 12, 13, 14, 15}, totals, model_numbers, fitted_totals},
        {cumulative_by_time, time, "Total Failures",
         {1, 3, 5, 9, 10}, totals, model_x, fitted_totals},
        {cumulative_from_start, number, "Total Failures",
         data_numbers, {4, 4, 9, 11}, model_numbers, cumulatives},
        {cumulative_from_start_by_time, time, "Total Failures",
         data_x, {4, 4, 9, 11}, model_x, cumulatives},
        {times_by_interval, number, "Time between failures - Weeks",
         data_numbers, observed_times, model_numbers, fitted_times},
        {times_by_time, time, "Time between failures -Weeks",
         data_x, observed_times, model_x, fitted_times},
        {reliability, number, "Reliability for next 2.000 Weeks",
         data_numbers, observed_reliability, model_numbers, reliabilities},
        {reliability_by_time, time, "Reliability for next  2.000 Weeks",
         data_x, observed_reliability, model_x, reliabilities},
        {prequential_likelihood, number, "-ln Prequential Likelihood",
         {}, {}, {13, 14}, {1, 3}},
        {relative_accuracy, number, "Prequential Likelihood Ratio",
         {}, {}, {13, 14}, {2.718282, 1}},
    };
}
// clang-format on

void expect_points(const Series& series, const Values& x, const Values& y) {
    Values actual_x;
    Values actual_y;
    for (const SeriesPoint& point : series) {
        actual_x.push_back(point.x);
        actual_y.push_back(point.y);
    }
    // Pointwise also fails when the lengths differ. DoubleNear accepts two equal infinities, and
    // its tolerance matches the six decimals of the expected values.
    EXPECT_THAT(actual_x, testing::Pointwise(testing::DoubleNear(1e-6), x));
    EXPECT_THAT(actual_y, testing::Pointwise(testing::DoubleNear(1e-6), y));
}

void expect_held(const Series& series, const PlotSeries& plot) {
    for (const SeriesPoint& point : series) {
        EXPECT_TRUE(plot.x.contains(point.x)) << point.x;
        // An infinite y cannot lie within the axis range, so it is exempt; x has no such
        // exemption.
        EXPECT_TRUE(plot.y.contains(point.y) || std::isinf(point.y)) << point.y;
    }
}

// The plot is a copy, so changing its display kind does not reach the caller.
void expect_displays(SmallPlot plot, const std::vector<Expected>& displays) {
    for (const Expected& expected : displays) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        plot.view.display_kind = expected.kind;
        const PlotSeries series = build_series(plot.view, plot.sources());
        expect_points(series.data, expected.data_x, expected.data_y);
        expect_points(series.models.at(0), expected.model_x, expected.model_y);
        expect_held(series.data, series);
        expect_held(series.models.at(0), series);
        EXPECT_EQ(x_axis_title(expected.kind, plot.data.working), expected.x_title);
        EXPECT_EQ(y_axis_title(expected.kind, plot.sources()), expected.y_title);
    }

    // Counts the kinds that have an x axis for this data type. A newly supported kind makes the
    // count differ until an entry for it is added to the expected displays.
    std::size_t plottable = 0;
    for (std::size_t kind = 0; kind < display_kind_count; ++kind) {
        plottable += x_axis_of(PlotDisplayKind(kind), plot.data.working.type) != XAxis::none;
    }
    EXPECT_EQ(plottable, displays.size());
}

TEST(PlotSeries, EveryDisplayOfTimes) {
    expect_displays(small_times_plot(), displays_of_times());
}

TEST(PlotSeries, EveryDisplayOfCounts) {
    expect_displays(small_counts_plot(), displays_of_counts());
}

TEST(PlotSeries, ModelsStayPutWhenTheDataChangeAfterTheRun) {
    SmallPlot plot = small_counts_plot();
    // Data, range and state now differ from those of the run. The models must still give the old
    // points, so they have to come from what the results kept.
    plot.data.working.counts.resize(1);
    plot.data.working.counts[0].failures[0] = 100;
    plot.state.range = {1, 1, 1};
    plot.state.results_stale = true;
    for (const Expected& expected : displays_of_counts()) {
        plot.view.display_kind = expected.kind;
        expect_points(build_series(plot.view, plot.sources()).models.at(0), expected.model_x,
                      expected.model_y);
    }
    plot.view.display_kind = counts_by_interval;
    EXPECT_EQ(legend_contents(plot.view, plot.sources()).data_label,
              "Raw Data - Changed since last model run");
}

TEST(PlotSeries, MissingCurveValuesAreLeftOutAndFailedPredictionsLowerTheAxis) {
    SmallPlot plot = small_times_plot();
    plot.results.sets[0].blocks.curves[1].cumulative_failures = execution::missing;
    plot.results.sets[0].blocks.results[1].prediction = execution::missing;
    // The failed prediction pulls the low end of the y axis down to -1.
    EXPECT_EQ(build_series(plot.view, plot.sources()).y.low, -1);

    plot.view.display_kind = cumulative;
    // Only the second point, (6, 13.5), disappears. The others keep their own x, so the values
    // after the gap do not move up.
    expect_points(build_series(plot.view, plot.sources()).models[0], {6, 16, 22, 23},
                  {12.5, 14.5, 15.5, 16.5});
}

// Sets the display kind on the caller's plot, where it stays after the call.
std::vector<std::string> remarks(SmallPlot& plot, PlotDisplayKind kind) {
    plot.view.display_kind = kind;
    std::vector<std::string> found;
    for (const ModelLegend& model : legend_contents(plot.view, plot.sources()).models) {
        found.push_back(model.remark);
    }
    return found;
}

TEST(PlotLegend, GivesEachSetsStatisticOrSaysWhyThereIsNone) {
    SmallPlot plot = small_times_plot();
    execution::ModelStatusRecord& a = plot.results.sets[0].blocks.status;
    execution::ModelStatusRecord& b = plot.results.sets[1].blocks.status;
    a.bias_distance = 0.75;
    a.biased = execution::KolmogorovResult::significant;
    b.trend_distance = 0.5;
    b.trend = execution::KolmogorovResult::significant;
    // Set C has failed. It gets a warning even for displays of plain estimates, and no statistic
    // for those that need a complete analysis.
    plot.results.sets[2].blocks.status.error_code = execution::error_code::step_failed;
    const std::string incomplete = "INCOMPLETE ANALYSIS";

    EXPECT_THAT(remarks(plot, times), ElementsAre("", "", "ESTIMATES ARE INVALID"));
    EXPECT_THAT(remarks(plot, bias), ElementsAre("KS Statistic: 0.750000 - Biased",
                                                 "KS Statistic: 0.000000 - Unbiased", incomplete));
    EXPECT_THAT(remarks(plot, bias_trend),
                ElementsAre("KS Statistic: 0.000000 - No bias trend",
                            "KS Statistic: 0.500000 - Bias trend exists", incomplete));
    EXPECT_THAT(remarks(plot, prequential_likelihood),
                ElementsAre("Final -ln PL: 3.000000", "Final -ln PL: 2.500000", incomplete));
    // B's final value is 2.5 against A's 3, so its weight is exp(3 - 2.5) = 1.648721, while A,
    // having the largest, gets exp(0) = 1.
    EXPECT_THAT(remarks(plot, relative_accuracy),
                ElementsAre("Final relative weight:  1.000000e+000",
                            "Final relative weight:  1.648721e+000", incomplete));
    EXPECT_THAT(remarks(plot, bias_scatter), ElementsAre("", "", incomplete));

    plot.results.sets[0] = made_up_set("A", 1, execution::infinite);
    EXPECT_EQ(remarks(plot, prequential_likelihood)[0], "Final -ln PL: INFINITY");
    // Measured against A's infinite value, B's weight has no finite size, so the legend gives only
    // a lower bound.
    EXPECT_EQ(remarks(plot, relative_accuracy)[1], "Final relative weight > 1.000000e+030");

    // The method is changed in the snapshot kept with the results, not in the workspace state.
    plot.results.modelled.snapshot.method = workspace::EstimationMethod::least_squares;
    EXPECT_THAT(remarks(plot, bias), testing::Each(incomplete));
    // The display kind is still bias, left there by the call to `remarks` above.
    EXPECT_THAT(build_series(plot.view, plot.sources()).models, testing::Each(testing::IsEmpty()));
}

} // namespace
} // namespace plot
