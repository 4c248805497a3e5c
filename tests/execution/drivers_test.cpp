// Whole runs of the twelve models. The expected estimates come from an independent implementation
// in SciPy; the other values are worked out from those by the models' formulas.
#include "execution/model_runs.h"
#include "harness/data_sets.h"

#include <cmath>
#include <gmock/gmock.h>

namespace execution {
namespace {

using harness::counts_run;
using harness::ntds_times;
using harness::tandem_counts;
using harness::times_run;
using testing::Each;
using testing::Field;
using workspace::EstimationMethod;
using workspace::PhiForm;
using workspace::SchneidewindTreatment;

// Tolerances are relative to the expected value; this one is the default for the final estimates.
constexpr double root_tolerance = 1e-5;
// Wider bound for the Littlewood-Verrall and Brooks/Motley estimates, and for the evaluation and
// prediction figures below.
constexpr double search_tolerance = 2e-3;

// Matches within a share of the expected value: near(50, 2e-3) accepts 49.9 to 50.1. An expected 0
// gives a tolerance of 0 and so demands exactly 0. The absolute value keeps the tolerance from
// turning negative, which FloatNear does not accept.
auto near(double expected, double tolerance = 1e-4) {
    return testing::FloatNear(static_cast<float>(expected),
                              static_cast<float>(std::abs(expected) * tolerance));
}

// Takes the run by value, so finishing it leaves the caller's run as it was, and returns the
// blocks as a copy that outlives the temporary results. The model must have delivered a result
// set, because the outcome of find is dereferenced directly.
ResultBlocks blocks_of(harness::ModelRun run, const std::string& model) {
    return run.finish({model}).find(model)->blocks;
}

// Relies on the order of ModelIndex, where the time models come first and nhpp_tbe is the last of
// them. An unknown name throws from value(). Estimation ends at point 25 of the times or at
// interval 11 of the counts.
harness::ModelRun run_for(const std::string& model) {
    const bool times = find_atomic_model(model).value() <= ModelIndex::nhpp_tbe;
    return times ? times_run(ntds_times, 25) : counts_run(tandem_counts, 11);
}

TEST(Drivers, StoreTheFinalEstimatesInTheirColumns) {
    constexpr auto likelihood = EstimationMethod::maximum_likelihood;
    constexpr auto squares = EstimationMethod::least_squares;
    const struct {
        std::string model;
        EstimationMethod method;
        // One value per parameter column, in column order; a model with fewer than three leaves
        // the rest unchecked. Derived columns are written as formulas. For Jelinski-Moranda by
        // least squares, N is 37.84842 and 34 failures were seen, so the second column is phi
        // times the 3.84842 faults that remain.
        std::vector<double> estimates;
        double tolerance = root_tolerance;
    } cases[] = {
        {"Geometric", likelihood, {0.9171547, 0.2624836}},
        {"Geometric", squares, {0.8875854, 0.5164119}},
        {"Jelinski-Moranda", squares, {0.002212764, 0.002212764 * 3.84842, 37.84842}},
        {"Littlewood-Verrall", likelihood, {3.102719, 13.77329, 0.07109796}, search_tolerance},
        {"Musa Basic", likelihood, {34.82678, 1 / 0.1534431, 0.1534431}},
        {"Musa-Okumoto", likelihood, {11.60807, 0.02085847, 11.60807 * 0.02085847}},
        {"NHPP (TBE)", likelihood, {0.004405894, 34.82678, missing}},
        {"Brooks/Motley Bin", likelihood, {110.9536, 0.1075186, 1}, search_tolerance},
        {"Brooks/Motley Pois", likelihood, {111.0229, 0.1073585, 1}, search_tolerance},
        // The last interval has no failures, so the driver's prior failures are the usual ones.
        {"Generalized Poisson", likelihood, {0.214717, 111.0229, 0}},
        {"Generalized Poisson", squares, {0.1873891, 117.8149, 0}},
        {"NHPP (intervals)", likelihood, {0.1099195, 112.4836, missing}},
        {"NHPP (intervals)", squares, {0.09675994, 118.3824, missing}},
        {"Schneidewind", likelihood, {0.1099195, 12.36414, 112.4836}},
        {"Yamada S-Shaped", likelihood, {0.284956, 102.295, missing}},
    };
    for (const auto& [model, method, estimates, tolerance] : cases) {
        SCOPED_TRACE(model);
        harness::ModelRun run = run_for(model);
        run.state.method = method;
        const ResultBlocks blocks = blocks_of(run, model);
        // Ranges count from 1 and the blocks from 0. This index fits because the range starts at
        // the first record; otherwise range.first would have to be subtracted.
        const std::size_t last = run.state.range.last - 1;
        for (std::size_t i = 0; i < estimates.size(); ++i) {
            EXPECT_THAT(blocks.estimates[last][i], near(estimates[i], tolerance));
        }
        // Least squares yields neither confidence bounds nor a likelihood, so these fields keep
        // their empty values.
        if (method == squares) {
            EXPECT_EQ(blocks.lower_bounds[last], no_parameters);
            EXPECT_EQ(blocks.status.final_likelihood, 0);
        }
    }
}

TEST(Drivers, EvaluateTheTimeModelsFromOneSetOfFits) {
    const struct {
        std::string model;
        // Musa Basic and NHPP (TBE) are expected to agree in all four figures.
        double accuracy, bias, noise, trend;
        // Matters to Littlewood-Verrall, which is therefore listed once with each form.
        PhiForm form = PhiForm::quadratic;
    } cases[] = {
        {"Geometric", 47.57427, 0.3645677, 1.774018, 0.3361466},
        {"Littlewood-Verrall", 49.49829, 0.4852947, 1.096012, 0.2696362, PhiForm::linear},
        {"Littlewood-Verrall", 47.75519, 0.4034636, 1.548315, 0.2971744},
        {"Musa Basic", 47.02753, 0.3485574, infinite, 0.4312096},
        {"NHPP (TBE)", 47.02753, 0.3485574, infinite, 0.4312096},
        {"Musa-Okumoto", 46.54986, 0.3579624, 2.20734, 0.3361591},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.model);
        harness::ModelRun run = run_for(expected.model);
        run.state.options.phi_form = expected.form;
        const FinishedResults results = run.finish({expected.model});
        const ModelStatusRecord& status = results.sets[0].blocks.status;
        EXPECT_THAT(status.final_likelihood, near(expected.accuracy, search_tolerance));
        EXPECT_THAT(status.bias_distance, near(expected.bias, search_tolerance));
        EXPECT_THAT(status.noise, near(expected.noise, search_tolerance));
        EXPECT_THAT(status.trend_distance, near(expected.trend, search_tolerance));

        const auto records = results.evaluated(results.sets[0]);
        // The fits end at points 26 to 34. Each is judged by the time that follows it, which the
        // last fit lacks, so 8 of the 9 are evaluated.
        ASSERT_EQ(records.size(), 8);
        // The running columns must end at the totals: the last running likelihood is the one in
        // the status, and the plot's y climbs to 1.
        EXPECT_FLOAT_EQ(records.back().running_likelihood, status.final_likelihood);
        EXPECT_FLOAT_EQ(records.back().y, 1);
        // u_plot holds the values in ascending order for plotting, while u stays in the order of
        // the steps. The second check makes sure that the sorting did not spill over into u.
        EXPECT_TRUE(std::ranges::is_sorted(records, {}, &EvaluationRecord::u_plot));
        EXPECT_FALSE(std::ranges::is_sorted(records, {}, &EvaluationRecord::u));
    }
}

TEST(Drivers, EvaluateTheCountModels) {
    // The first element names std::pair so that the braced ones after it can be converted to the
    // same type. Schneidewind on all intervals agrees with NHPP (intervals): its second estimate
    // in the table above, 12.36414, is 0.1099195 times 112.4836.
    for (const auto& [model, accuracy] : {std::pair{"NHPP (intervals)", 13.9271},
                                          {"Schneidewind", 13.9271},
                                          {"Yamada S-Shaped", 10.10344}}) {
        EXPECT_THAT(blocks_of(run_for(model), model).status.final_likelihood, near(accuracy));
    }
}

TEST(Drivers, PredictAndDeriveCurves) {
    // The last step's expectation, then the second future point. Predicted intervals are 2 long
    // (Schneidewind knows only equal ones), and the reliability is over 3.
    const struct {
        std::string model;
        // For Generalized Poisson the prediction is the intensity times the interval length:
        // 1.35042 * 2 = 2.70084.
        double most_likely, prediction, intensity, failures, reliability;
        PhiForm form = PhiForm::quadratic;
    } cases[] = {
        {"Geometric", 72.0858, 78.5972, 0.0118685, 36.8041, 0.965599},
        {"Littlewood-Verrall", 36.9058, 37.747, 0.0174204, 59.3664, 0.899951, PhiForm::linear},
        {"Littlewood-Verrall", 47.9704, 50.3711, 0.012939, 45.7384, 0.943223},
        {"Musa Basic", 274.521, infinite, 0.00250594, 34.258, 0.992559},
        {"NHPP (TBE)", 55.7249, infinite, 0.00250594, 34.258, 0.992559},
        {"Musa-Okumoto", 77.2688, 105.781, 0.0118227, 35.0498, 0.965206},
        {"Brooks/Motley Bin", 1.17772, 1.77529, 0.887647, 104.004, 0.0509288},
        {"Brooks/Motley Pois", 1.1834, 1.78466, 0.892329, 104.024, 0.0791822},
        {"Generalized Poisson", 1.1834, 2.70084, 1.35042, 107.294, 0.0174005},
        {"NHPP (intervals)", 1.45045, 1.97746, 0.884027, 104.441, 0.104438},
        {"Schneidewind", 1.45045, 1.1642, 1.10139, 102.464, 0.0599268},
        {"Yamada S-Shaped", 0.626853, 0.54939, 0.213553, 101.436, 0.635215},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.model);
        harness::ModelRun run = run_for(expected.model);
        run.state.options.phi_form = expected.form;
        // Both kinds of prediction are set for every case; the data type decides which one
        // applies.
        run.state.times_to_predict = 2;
        run.state.count_prediction = {.intervals = 2, .interval_length = 2};
        // Returns a reference to the reliability setting for this type of data, so the assignment
        // changes the run state.
        reliability_interval(run.state, run.data.type).length = 3;
        const ResultBlocks blocks = blocks_of(run, expected.model);
        // The curves run on past the data, so the last record is the second future point.
        const ModelCurveRecord& curve = blocks.curves.back();
        EXPECT_THAT(blocks.results[run.state.range.last - 1].most_likely,
                    near(expected.most_likely, search_tolerance));
        EXPECT_THAT(blocks.results.back().prediction, near(expected.prediction, search_tolerance));
        EXPECT_THAT(curve.intensity, near(expected.intensity, search_tolerance));
        EXPECT_THAT(curve.cumulative_failures, near(expected.failures, search_tolerance));
        EXPECT_THAT(curve.reliability, near(expected.reliability, search_tolerance));
    }
}

// Starting as early as point 10 makes a step fail on the way, but not the last one. The model goes
// to list_b and keeps its final fit, while nothing is left to show as evaluated.
TEST(Drivers, AFailedStepLeavesPredictionsThatCannotBeShown) {
    const FinishedResults results = times_run(ntds_times, 10).finish({"Musa Basic"});
    const ResultSet& set = results.sets[0];
    EXPECT_THAT(results.list_b, testing::ElementsAre("Musa Basic"));
    EXPECT_EQ(set.blocks.status.error_code, error_code::step_failed);
    EXPECT_TRUE(results.has_final_fit(set));
    EXPECT_TRUE(results.evaluated(set).empty());
}

TEST(Drivers, AFailedLastStepLeavesNoPredictions) {
    harness::ModelRun run = times_run(ntds_times, 10);
    // Cutting the range at 20 makes a failing step the last one. There is then no final fit to
    // predict from, so the predictions and reliabilities must be marked missing instead of holding
    // leftovers.
    run.state.range.last = 20;
    run.state.method = EstimationMethod::least_squares;
    const ResultBlocks blocks = blocks_of(run, "Musa Basic");
    EXPECT_EQ(blocks.status.error_code, error_code::least_squares_step_failed);
    EXPECT_EQ(blocks.status.goodness_of_fit, infinite);
    EXPECT_THAT(blocks.results, Each(Field(&ModelResultRecord::prediction, missing)));
    EXPECT_THAT(blocks.curves, Each(Field(&ModelCurveRecord::reliability, missing)));
}

// The eighth time is a minute and a half: a time of 0 would leave the likelihood without a maximum.
TEST(Drivers, LittlewoodVerrallDoesNotStallAtItsStart) {
    // Twelve times with estimation ending at 11 give a single step, stored at index 11.
    const auto run = times_run({2, 9, 97, 27, 53, 10, 52, 0.001, 325, 44, 514, 136}, 11);
    EXPECT_THAT(blocks_of(run, "Littlewood-Verrall").estimates[11],
                testing::ElementsAre(near(5.914, 1e-2), near(5.809, 1e-2), near(11.589, 1e-2)));
}

TEST(Drivers, LittlewoodVerrallKeepsTheBestOfItsStarts) {
    // Steps of `fitted` points and of one more; the first is judged by the time after it.
    const struct {
        // A reference to the harness's own data, which outlives the test, so nothing is copied.
        const std::vector<double>& times;
        std::size_t fitted;
        std::vector<double> step, last; // alpha, beta0 and the next mean time
        double accuracy;
    } cases[] = {
        {harness::lv_times_with_a_maximum_on_a_bound,
         21,
         {1.082689, 29.21511, 353.3119},
         {1.442441, 30.63106, 219.8682},
         5.455159},
        {harness::lv_times_with_a_ridge,
         18,
         {2.387474, 0.02705649, 36.54414},
         {19.59426, 80.92573, 7.353100},
         3.144391},
    };
    for (const auto& [times, fitted, step, last, accuracy] : cases) {
        SCOPED_TRACE(fitted);
        // One time more than fitted is taken. With 21 fitted, the run has 22 times and ends its
        // estimation at 20, which leaves two steps, on 21 and on 22 points.
        const std::vector<double> range(times.begin(), times.begin() + fitted + 1);
        harness::ModelRun run = times_run(range, static_cast<int>(fitted) - 1);
        run.state.options.phi_form = PhiForm::quadratic;
        const ResultBlocks blocks = blocks_of(run, "Littlewood-Verrall");
        // The step on `fitted` points is stored at index fitted - 1, the one on all the points
        // right after it.
        for (const auto& [index, expected] : {std::pair{fitted - 1, step}, {fitted, last}}) {
            EXPECT_THAT(blocks.estimates[index][0], near(expected[0], search_tolerance));
            EXPECT_THAT(blocks.estimates[index][1], near(expected[1], search_tolerance));
            EXPECT_THAT(blocks.results[index].most_likely, near(expected[2], search_tolerance));
        }
        // Only the first step has a time after it, so this total comes from a single prediction.
        EXPECT_THAT(blocks.status.final_likelihood, near(accuracy, search_tolerance));
    }
}

// A time of 0 leaves the likelihood without a maximum, wherever it stands.
TEST(Drivers, LittlewoodVerrallFailsAStepThatFindsNoMaximum) {
    for (const std::vector<double>& times :
         {std::vector<double>{0, 0, 8.1, 31, 0.6, 22.5, 0.9, 0.4},
          std::vector<double>{5, 6, 3, 0, 0, 0, 2, 0, 6, 1, 1, 2, 3, 7}}) {
        for (const PhiForm form : {PhiForm::linear, PhiForm::quadratic}) {
            // Ending the estimation one point before the last leaves one step, which takes in all
            // the times and therefore every 0 among them.
            const std::size_t last = times.size() - 1;
            harness::ModelRun run = times_run(times, static_cast<int>(last));
            run.state.options.phi_form = form;
            const ResultBlocks blocks = blocks_of(run, "Littlewood-Verrall");
            EXPECT_EQ(blocks.results[last].estimation_flag, models::ResultFlag::not_appropriate);
            EXPECT_EQ(blocks.status.error_code, error_code::step_failed);
        }
    }
}

TEST(Drivers, AMeanThatDoesNotExistIsInfinite) {
    // The times spread over many orders of magnitude to push the first parameter below 1.
    const auto run = times_run({1, 900, 2, 1, 40000, 3, 500, 1, 2e6, 20, 7, 9e7}, 11);

    const ResultBlocks verrall = blocks_of(run, "Littlewood-Verrall");
    // In this model the mean time to the next failure exists only for an alpha above 1. The
    // assertion guards the premise: with a larger estimate, the checks below would be about
    // another case.
    ASSERT_LT(verrall.estimates[11][0], 1);
    EXPECT_EQ(verrall.results[11].most_likely, infinite);
    EXPECT_THAT(verrall.results, Each(Field(&ModelResultRecord::prediction, infinite)));
    // The intensity that goes with an infinite mean time is 0.
    EXPECT_THAT(verrall.curves, Each(Field(&ModelCurveRecord::intensity, 0)));

    // Three times with estimation ending at 2 give one step, at index 2, whose first parameter
    // again falls below 1.
    const ResultBlocks okumoto = blocks_of(times_run({1, 30, 1000}, 2), "Musa-Okumoto");
    ASSERT_LT(okumoto.estimates[2][0], 1);
    EXPECT_THAT(okumoto.results, Each(Field(&ModelResultRecord::prediction, infinite)));
}

TEST(Drivers, JelinskiMorandaRunsOutOfFaults) {
    harness::ModelRun run = times_run(ntds_times, 25);
    run.state.range.last = 26; // the published N is 31.2
    // Seven predictions fill indexes 26 to 32. Index 26 stands for 26 faults found, index 31 for
    // 31 and index 32 for 32, one step past the 31.2 there are.
    run.state.times_to_predict = 7;
    const ResultBlocks blocks = blocks_of(run, "Jelinski-Moranda");
    // With 26 of 31.2 faults found, 5.2 remain and the mean time is 1 / (0.00685 * 5.2), about 28.
    // The tolerance allows for the rounding of the published figures.
    EXPECT_THAT(blocks.results[26].prediction, near(1 / (0.00685 * 5.2), 5e-3));
    // Here 0.2 of a fault is left, which gives about 730. One failure later nothing is left and
    // the time becomes infinite.
    EXPECT_LT(blocks.results[31].prediction, 1000);
    EXPECT_EQ(blocks.results[32].prediction, infinite);
}

TEST(Drivers, SchneidewindIgnoringEarlyIntervalsIsTheModelOfTheLaterOnes) {
    const std::vector<double> counts{50, 1, 2, 40, 30, 22, 17, 12, 10, 8, 7, 6};
    harness::ModelRun later = counts_run(counts, 11);
    // The reference run simply starts at interval 4. The other starts at 2 and ignores what lies
    // before s = 4, so the same interval stands two places later in its blocks.
    later.state.range.first = 4;
    const ResultBlocks expected = blocks_of(later, "Schneidewind");

    harness::ModelRun run = counts_run(counts, 11);
    run.state.range.first = 2;
    run.state.options.treatment = SchneidewindTreatment::from_s;
    run.state.options.starting_interval = 4;
    const ResultBlocks blocks = blocks_of(run, "Schneidewind");

    ASSERT_EQ(blocks.status.error_code, error_code::none);
    // With early intervals ignored the model is fitted but not evaluated.
    EXPECT_TRUE(blocks.status.evaluation_skipped);
    EXPECT_THAT(blocks.status.goodness_of_fit, near(expected.status.goodness_of_fit));
    EXPECT_THAT(blocks.results[10].most_likely, near(expected.results[8].most_likely));
    // Index 1 is interval 3, before s, where the model has nothing to say and zeros are stored.
    EXPECT_EQ(blocks.results[1].prediction, 0);
    EXPECT_EQ(blocks.curves[1].intensity, 0);
    for (std::size_t i = 0; i < expected.curves.size(); ++i) {
        EXPECT_THAT(blocks.results[i + 2].prediction, near(expected.results[i].prediction));
        EXPECT_THAT(blocks.curves[i + 2].intensity, near(expected.curves[i].intensity));
        EXPECT_THAT(blocks.curves[i + 2].reliability, near(expected.curves[i].reliability));
        // Intervals 2 and 3 are ignored in the fit, but their 1 + 2 = 3 failures still count in
        // the cumulative number. The 50 of interval 1 lie outside both ranges.
        EXPECT_THAT(blocks.curves[i + 2].cumulative_failures,
                    near(expected.curves[i].cumulative_failures + 3));
    }
}

TEST(Drivers, BrooksMotleyPredictsAlikeInAnyUnitOfTime) {
    harness::ModelRun run = counts_run(tandem_counts, 19);
    const float minutes_in_week = 10080;
    for (workspace::FailureCountRecord& record : run.data.counts) {
        record.length = minutes_in_week;
    }
    // The future interval must use the same unit as the data; otherwise the predictions at indexes
    // 19 and 20 would cover different lengths of time.
    run.state.count_prediction.interval_length = minutes_in_week;
    const ResultBlocks blocks = blocks_of(run, "Brooks/Motley Pois");
    EXPECT_THAT(blocks.results[20].prediction, near(blocks.results[19].prediction));
    EXPECT_THAT(blocks.results[19].most_likely, near(blocks.results[19].prediction));
}

// Zero stays zero, but a nonzero value too small for a normal float moves out to the smallest one
// and keeps its sign, so it cannot be taken for zero. Values too large stop at the greatest finite
// float, and a NaN becomes the missing mark.
TEST(StoredValues, AreClampedIntoSinglePrecision) {
    EXPECT_EQ(clamp_to_float(0), 0);
    EXPECT_EQ(clamp_to_float(-1e-40), -1.1755e-38F);
    EXPECT_EQ(clamp_to_float(1e39), 3.4028e38F);
    EXPECT_EQ(clamp_to_float(-models::infinity), -3.4028e38F);
    EXPECT_EQ(clamp_to_float(std::nan("")), missing);
}

} // namespace
} // namespace execution
