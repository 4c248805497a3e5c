// Combinations of made-up components, worked by hand. There are six times, of which the first is
// the initial range, and one prediction: the steps have the indices 1 to 5.
#include "execution/combinations/combination.h"
#include "execution/model_runs.h"
#include "harness/data_sets.h"

#include <cmath>
#include <gmock/gmock.h>

namespace execution {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::FloatNear;

// Each add appends a component to the results, the definitions and the list of names. Then combine
// mixes all that were added so far, so its weights follow the order of the add calls.
class Combinations : public testing::Test {
protected:
    harness::ModelRun run = harness::times_run({1, 2, 3, 4, 5, 6}, 1);
    // Copies from run, which therefore has to be declared before it.
    FinishedResults results{.modelled = copy_modelled_data(run.data, run.state)};

    // A component with one value for each step, and the same prediction everywhere.
    ResultBlocks& add(const std::string& name, const std::array<float, 5>& most_likely,
                      float prediction, const std::array<float, 4>& running_likelihood = {}) {
        ResultBlocks blocks = allocate_model_buffers(results.modelled);
        // Record 0 belongs to the initial range, so the five values go to records 1 to 5. Record
        // 6, the prediction, gets no value of its own here.
        for (std::size_t i = 0; i < most_likely.size(); ++i) {
            blocks.results[i + 1].most_likely = most_likely[i];
        }
        for (std::size_t i = 0; i < running_likelihood.size(); ++i) {
            // The four evaluations have the indices 1 to 4. A test that needs another u than 0.5
            // sets it afterwards.
            blocks.evaluations[i + 1] = {.running_likelihood = running_likelihood[i], .u = 0.5};
        }
        for (ModelResultRecord& record : blocks.results) {
            record.prediction = prediction;
        }
        run.tables.definitions.push_back({.name = name});
        names.push_back(name);
        // Returns the blocks of the stored set, not the local ones, because tests alter the
        // component through this reference. They do so before they add another.
        return results.sets.emplace_back(ResultSet{.name = name, .blocks = blocks}).blocks;
    }

    ResultSet combine(ModelKind kind, const std::vector<int>& weights,
                      WindowType window = WindowType::none, int size = 0) {
        run.define("Mix", kind, names, weights, window, size);
        ProgressReporter progress{[](const Progress&) { return true; }};
        // The definition just made is taken from the end of the list. The result is only returned,
        // not added to the components here, so a test can combine the same ones several times.
        return run_combination_model(run.tables.definitions.back(), run.tables.definitions, results,
                                     progress);
    }

    static std::vector<float> steps(const ResultSet& set) {
        std::vector<float> values;
        for (std::size_t i = 1; i <= 5; ++i) {
            values.push_back(set.blocks.results[i].most_likely);
        }
        return values;
    }

    std::vector<std::string> names;
};

TEST_F(Combinations, StaticWeights) {
    // The weights 1 and 3 give A a quarter and B three quarters. This one u makes the mix (0.1 + 3
    // * 0.5) / 4 = 0.4 at index 2, while the others stay at 0.5.
    add("A", {4, 4, 4, 4, 4}, 10, {1, 2, 3, 4}).evaluations[2].u = 0.1F;
    add("B", {8, 12, 8, 8, 8}, 30, {1, 2, 3, 5}).results[6].prediction = infinite;
    const ResultSet set = combine(ModelKind::static_weights, {1, 3});
    const ModelStatusRecord& status = set.blocks.status;

    // (4 + 3 * 8) / 4 = 7, and (4 + 3 * 12) / 4 = 10 at step 2. The prediction is (10 + 3 * 30) /
    // 4 = 25, except where B's is infinite.
    EXPECT_THAT(steps(set), ElementsAre(7, 10, 7, 7, 7));
    EXPECT_EQ(set.blocks.results[0].prediction, 25);
    EXPECT_EQ(set.blocks.results[6].prediction, infinite);
    // The sum of the relative changes between steps: from 7 to 10, then from 10 back to 7. The
    // equal steps after that add nothing.
    EXPECT_FLOAT_EQ(status.noise, 3.0 / 7 + 3.0 / 10);
    // The likelihoods themselves are averaged, not their logarithms: the last running values, 4
    // and 5, are turned back by exp first.
    EXPECT_FLOAT_EQ(status.final_likelihood, -std::log((std::exp(-4) + 3 * std::exp(-5)) / 4));
    EXPECT_FLOAT_EQ(set.blocks.evaluations[2].u, 0.4F);
    // The plot holds the u values in rising order, so the 0.4 from index 2 comes first. The
    // largest distance is at 0.5, where all four values have been passed: 1 - 0.5.
    EXPECT_FLOAT_EQ(set.blocks.evaluations[1].u_plot, 0.4F);
    EXPECT_FLOAT_EQ(status.bias_distance, 0.5);
    // The share of -log(1 - u) in its total. Three values of 0.5 and one of 0.4 make the product
    // 0.5 * 0.5 * 0.5 * 0.6.
    EXPECT_FLOAT_EQ(set.blocks.evaluations[1].y, std::log(0.5) / std::log(0.125 * 0.6));
}

TEST_F(Combinations, LikelihoodsFarApartDoNotOverflow) {
    add("A", {1, 1, 1, 1, 1}, 1, {1, 2, 3, 5000});
    add("B", {1, 1, 1, 1, 1}, 1, {1, 2, 3, 4});
    // exp(-5000) is 0 in floating point, so A contributes nothing and half of exp(-4) remains: 4 +
    // ln 2.
    EXPECT_FLOAT_EQ(combine(ModelKind::static_weights, {1, 1}).blocks.status.final_likelihood,
                    4 + std::log(2));
}

TEST_F(Combinations, AFixedWindowRanksByValueAtEachOfItsStarts) {
    add("A", {8, 0, 0, 8, 8}, 10);
    add("B", {4, 4, 4, 4, 4}, 30);
    // The first rank goes to A at step 1, to B at step 3 and to A again at step 5.
    const ResultSet set = combine(ModelKind::result_based, {3, 1}, WindowType::fixed, 2);
    // The first rank has three quarters. A leads for steps 1 and 2, even though it falls to 0 at
    // step 2: (3 * 0 + 4) / 4 = 1. B leads for steps 3 and 4: (3 * 4 + 0) / 4 = 3, then (3 * 4 +
    // 8) / 4 = 5. The initial prediction uses the first ranking: (3 * 10 + 30) / 4 = 15.
    EXPECT_THAT(steps(set), ElementsAre(7, 1, 3, 5, 7));
    EXPECT_EQ(set.blocks.results[0].prediction, 15);
}

TEST_F(Combinations, ASlidingWindowRanksByTheFallOverIt) {
    add("A", {16, 8, 8, 16, 4}, 10); // ratios 1, 2, 2, 1/2, 2
    add("B", {4, 4, 4, 4, 4}, 30);   // ratios 1; the tie at step 1 leaves B last, so first in rank
    const ResultSet set = combine(ModelKind::result_based, {3, 1}, WindowType::sliding, 2);
    // A ratio is the value two steps back, or the earliest one, over the present value: 8 / 16 at
    // step 4, 8 / 4 at step 5. The larger ratio ranks first, so B leads at steps 1 and 4: (3 * 4 +
    // 16) / 4 = 7. A leads at steps 2 and 3: (3 * 8 + 4) / 4 = 7. The prediction follows step 5,
    // with A first.
    EXPECT_THAT(steps(set), ElementsAre(7, 7, 7, 7, 4));
    EXPECT_EQ(set.blocks.results[6].prediction, 15);
}

TEST_F(Combinations, EvaluationBasedWeightsAreLikelihoodsOverTheWindow) {
    const float ln3 = std::log(3.0F);
    // A's running value is 6 above B's at indices 1 and 4, and 6 + ln 3 above at 2 and 3. Only the
    // change over a window counts, so the constant 6 cancels. A rise of ln 3 makes B three times
    // as likely, (4 + 3 * 8) / 4 = 7; a fall makes A so, (3 * 4 + 8) / 4 = 5.
    add("A", {4, 4, 4, 4, 4}, 10, {7, 8 + ln3, 9 + ln3, 10});
    add("B", {8, 8, 8, 8, 8}, 30, {1, 2, 3, 4});
    const auto about = [](float value) { return FloatNear(value, 1e-5); };

    const ResultSet sliding = combine(ModelKind::evaluation_based, {}, WindowType::sliding, 2);
    EXPECT_THAT(steps(sliding), ElementsAre(6, about(7), about(7), about(5), about(5)));
    EXPECT_THAT(sliding.blocks.results[6].prediction, about(15));

    const ResultSet fixed = combine(ModelKind::evaluation_based, {}, WindowType::fixed, 2);
    // The first window has no earlier evaluations to go by, so both components count equally: (4 +
    // 8) / 2 = 6. Step 5 opens a third window, yet still gives 7.
    EXPECT_THAT(steps(fixed), ElementsAre(6, 6, about(7), about(7), about(7)));
}

TEST_F(Combinations, AFailedComponentNeverPassesAsAResult) {
    add("A", {4, 4, 4, 4, 4}, 10);
    ResultBlocks& failed = add("B", {8, 8, 8, 8, 0}, 30);
    // The failed step has the value 0, which would pass for a very good result if the combination
    // merely averaged it.
    failed.results[5].estimation_flag = models::ResultFlag::not_appropriate;
    failed.status.error_code = error_code::step_failed;
    store_failed_fit(failed);

    for (const ResultSet& set :
         {combine(ModelKind::static_weights, {1, 1}),
          combine(ModelKind::result_based, {2, 1}, WindowType::fixed, 2),
          combine(ModelKind::evaluation_based, {}, WindowType::sliding, 2)}) {
        EXPECT_FALSE(set.is_displayable());
        EXPECT_EQ(set.blocks.results[6].prediction, missing);
        EXPECT_EQ(set.blocks.status.goodness_of_fit, infinite);
    }
}

// A component that failed at a step marks that step of the combination, but a static combination
// leaves out the last step: a failed final fit shows in the predictions instead.
TEST_F(Combinations, MarkTheStepsAtWhichAComponentFailed) {
    add("A", {4, 4, 4, 4, 4}, 10);
    ResultBlocks& failing = add("B", {8, 8, 8, 8, 8}, 30);
    failing.results[3].estimation_flag = models::ResultFlag::not_appropriate;
    failing.results[5].estimation_flag = models::ResultFlag::not_appropriate;
    const auto failed_steps = [](const ResultSet& set) {
        std::vector<std::size_t> steps;
        // Goes through all records, including the initial range and the prediction, so a mark on
        // either of those would fail the test too.
        for (std::size_t i = 0; i < set.blocks.results.size(); ++i) {
            if (set.blocks.results[i].estimation_flag != models::ResultFlag::success) {
                steps.push_back(i);
            }
        }
        return steps;
    };
    EXPECT_THAT(failed_steps(combine(ModelKind::static_weights, {1, 1})), ElementsAre(3));
    EXPECT_THAT(failed_steps(combine(ModelKind::result_based, {2, 1}, WindowType::fixed, 2)),
                ElementsAre(3, 5));
    EXPECT_THAT(failed_steps(combine(ModelKind::evaluation_based, {}, WindowType::sliding, 2)),
                ElementsAre(3, 5));
}

TEST(NestedCombinations, TakeANewReliabilityIntervalThroughUnselectedComponents) {
    harness::ModelRun run = harness::counts_run(harness::tandem_counts, 11);
    // The weight 0 makes Inner equal to NHPP (intervals), and Outer mixes that with the same model
    // again. Outer's curve therefore has to match the single model's, although the unused
    // component still counts in the parameters.
    run.define("Inner", ModelKind::static_weights, {"NHPP (intervals)", "Yamada S-Shaped"}, {1, 0});
    run.define("Outer", ModelKind::static_weights, {"Inner", "NHPP (intervals)"}, {1, 3});
    FinishedResults results = run.finish({"Outer"});
    EXPECT_THAT(build_result_name_list(results), ElementsAre("Outer"));

    // Two models make 5 parameters, against the 2 of NHPP (intervals) alone.
    const ResultBlocks& outer = results.find("Outer")->blocks;
    const ModelStatusRecord& alone = results.find("NHPP (intervals)")->blocks.status;
    EXPECT_NEAR(outer.status.goodness_of_fit, alone.goodness_of_fit, 1e-4);
    EXPECT_EQ(outer.status.degrees_of_freedom, alone.degrees_of_freedom - 3);

    recompute_reliability_all_models(results, 0.5);
    // The failures still to come at a time. About 12.48 at 20 and 11.82 at 20.5 give a reliability
    // of about exp(-0.67) = 0.51 for an interval of 0.5. The curve's index 19 is time 20.
    const auto remaining = [](double time) { return 112.4836 * std::exp(-0.1099195 * time); };
    EXPECT_NEAR(outer.curves[19].reliability, std::exp(remaining(20.5) - remaining(20)), 1e-5);

    recompute_reliability_all_models(results, 0);
    // Nothing can fail in an interval of length 0. The reference to Outer was taken before both
    // calls, so they have to update the curves in place.
    EXPECT_THAT(outer.curves[3].reliability, FloatEq(1));
}

} // namespace
} // namespace execution
