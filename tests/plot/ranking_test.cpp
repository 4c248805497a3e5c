/*
 * Checks how rank_models turns the statistics of several result sets into one order. The sets are
 * made up by hand, so each expected rank can be worked out on paper. Each criterion gives its own
 * ranks, which are multiplied by the weights and added, and the lowest sum comes first. The method
 * and data type of the run decide which criteria count.
 */
#include "plot/ranking/ranking.h"

#include <gmock/gmock.h>

#include "plot/made_up_results.h"

namespace plot {
namespace {

using enum workspace::DataType;
using enum workspace::EstimationMethod;
using testing::ElementsAre;

// "name rank", best first.
std::vector<std::string> order(const execution::FinishedResults& results,
                               const workspace::RankingWeights& weights = {}) {
    std::vector<std::string> names;
    for (const RankedSet& ranked : rank_models(results, weights)) {
        names.push_back(ranked.set->name + " " + std::to_string(ranked.overall_rank));
    }
    return names;
}

// Lower is better for both values. By likelihood the ranks are C 1, A and B 2, D 4; by fit they
// are A, B, C, D.
const std::vector<MadeUpSet> likelihood_against_fit{
    {"A", {.final_likelihood = 12.5, .goodness_of_fit = 0.1F}},
    {"B", {.final_likelihood = 12.5, .goodness_of_fit = 0.2F}},
    {"C", {.final_likelihood = 10, .goodness_of_fit = 0.3F}},
    {"D", {.final_likelihood = 13, .goodness_of_fit = 0.4F}}};

TEST(Ranking, EqualValuesShareARankAndWeightsDecide) {
    const auto results =
        made_up_results(times_between_failures, maximum_likelihood, likelihood_against_fit);
    // A and B share rank 2 and no set gets 3. They come out as B, A, so equal sets need not keep
    // their input order.
    EXPECT_THAT(order(results, {2, 0, 0, 0, 0}), ElementsAre("C 1", "B 2", "A 2", "D 4"));
    // Sums of 2+1, 2+2, 1+3 and 4+4; then of 6+1, 6+2, 3+3 and 12+4.
    EXPECT_THAT(order(results, {1, 0, 0, 0, 1}), ElementsAre("A 1", "B 2", "C 2", "D 4"));
    EXPECT_THAT(order(results, {3, 0, 0, 0, 1}), ElementsAre("C 1", "A 2", "B 3", "D 4"));
}

TEST(Ranking, LeastSquaresGoesByGoodnessOfFitAlone) {
    const auto results =
        made_up_results(times_between_failures, least_squares, likelihood_against_fit);
    // The four high weights belong to criteria that do not count here. If they did, C would lead
    // by its likelihood.
    EXPECT_THAT(order(results, {99, 99, 99, 99, 1}), ElementsAre("A 1", "B 2", "C 3", "D 4"));
}

TEST(Ranking, ChiSquareCountsPerDegreeOfFreedomAndRanksLastWhenUnavailable) {
    const auto results =
        made_up_results(failure_counts, least_squares,
                        {{"none",
                          {.goodness_of_fit = execution::infinite,
                           .chi_square_flag = execution::ChiSquareResult::not_computed,
                           .degrees_of_freedom = -1}},
                         {"3 each", {.goodness_of_fit = 6, .degrees_of_freedom = 2}},
                         {"2 each", {.goodness_of_fit = 10, .degrees_of_freedom = 5}}});
    // Per degree of freedom, 10 / 5 = 2 beats 6 / 2 = 3, though 6 is the smaller value. For "none"
    // a division by -1 would give a negative value and the first place, so the flag has to be
    // looked at first.
    EXPECT_THAT(order(results), ElementsAre("2 each 1", "3 each 2", "none 3"));
}

TEST(Ranking, ASkippedEvaluationIsNotTakenForAPerfectOne) {
    const auto results = made_up_results(
        failure_counts, maximum_likelihood,
        {{"skipped", {.evaluation_skipped = true}}, {"A", {.final_likelihood = 50}}});
    // The skipped set was given no likelihood, so whatever its field holds must not compete with
    // the 50 of A.
    EXPECT_THAT(order(results, {1, 0, 0, 0, 0}), ElementsAre("A 1", "skipped 2"));
}

} // namespace
} // namespace plot
