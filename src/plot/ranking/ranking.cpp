/*
 * Ranks the result sets of a run in two rounds. First, each criterion that the run evaluates gives
 * every set a value, and a set's rank follows from how many others have a smaller one. Then the
 * ranks are weighted and summed, and the sums are ranked and sorted in the same way. A set without
 * a usable statistic stays in the list with an infinite value. Criterion values serve as array
 * indices, so the arrays here must follow the order of the enum.
 */
#include "plot/ranking/ranking.h"

#include <algorithm>
#include <limits>

#include "support/shell_sort.h"

namespace plot {
namespace {

using execution::ResultSet;
using execution::RunSnapshot;

std::optional<float> goodness_of_fit(const execution::ModelStatusRecord& status, bool times) {
    const bool computed =
        times ? status.ks_fit_flag != execution::KolmogorovResult::fit_failed
              : status.chi_square_flag == execution::ChiSquareResult::valid ||
                    status.chi_square_flag == execution::ChiSquareResult::short_last_cell;
    // An infinite statistic counts as unavailable, even when the flag reports a computed fit.
    if (!computed || execution::is_infinite(status.goodness_of_fit)) {
        return std::nullopt;
    }
    return status.goodness_of_fit;
}

// What a criterion sorts by. A chi-square is comparable only per degree of freedom.
float ranking_value(Criterion criterion, const ResultSet& set, const RunSnapshot& snapshot) {
    const std::optional<float> statistic = statistic_of(criterion, set, snapshot);
    if (criterion != Criterion::goodness_of_fit) {
        return statistic.value_or(execution::infinite);
    }
    // Failure times use a divisor of 1, which leaves their statistic as it is. For counts, a
    // chi-square of 12 with 6 degrees of freedom gives 2 and beats 9 with 3, which gives 3.
    const int freedom = snapshot.is_times() ? 1 : set.blocks.status.degrees_of_freedom;
    const bool fitted =
        set.blocks.results.at(snapshot.last_step()).estimation_flag == models::ResultFlag::success;
    // Testing for freedom below 1 prevents a division by zero, and a negative quotient that would
    // rank as the best.
    if (!statistic || !fitted || freedom < 1) {
        return std::numeric_limits<float>::infinity();
    }
    return *statistic / static_cast<float>(freedom);
}

// One more than the number of sets that do better.
template <typename Value>
int rank_among(const std::vector<RankedSet>& all, const RankedSet& one, Value value) {
    // The comparison is strict, so a set never counts against itself and equal sets don't push
    // each other down. Values 4, infinity, infinity give ranks 1, 2, 2.
    const auto is_better = [&](const RankedSet& other) { return value(other) < value(one); };
    return 1 + static_cast<int>(std::count_if(all.begin(), all.end(), is_better));
}

} // namespace

std::vector<Criterion> criteria_of(const RunSnapshot& snapshot) {
    using enum Criterion;
    if (!snapshot.is_maximum_likelihood()) {
        return {goodness_of_fit};
    }
    if (!snapshot.is_times()) {
        return {prequential_likelihood, goodness_of_fit};
    }
    return {prequential_likelihood, bias, trend, noise, goodness_of_fit};
}

int weight_of(Criterion criterion, const workspace::RankingWeights& weights) {
    const std::array in_order{weights.prequential_likelihood, weights.bias, weights.trend,
                              weights.noise, weights.goodness_of_fit};
    return in_order.at(static_cast<std::size_t>(criterion));
}

std::optional<float> statistic_of(Criterion criterion, const ResultSet& set,
                                  const RunSnapshot& snapshot) {
    const execution::ModelStatusRecord& status = set.blocks.status;
    // Goodness of fit is answered before the checks below, so it remains available when the
    // evaluation was skipped.
    if (criterion == Criterion::goodness_of_fit) {
        return goodness_of_fit(status, snapshot.is_times());
    }
    const auto evaluated = criteria_of(snapshot);
    if (status.error_code != execution::error_code::none || status.evaluation_skipped ||
        std::find(evaluated.begin(), evaluated.end(), criterion) == evaluated.end()) {
        return std::nullopt;
    }
    // Only four entries are needed, because goodness of fit, the fifth criterion, has already
    // returned.
    const std::array in_order{status.final_likelihood, status.bias_distance, status.trend_distance,
                              status.noise};
    return in_order.at(static_cast<std::size_t>(criterion));
}

std::vector<RankedSet> rank_models(const execution::FinishedResults& results,
                                   const workspace::RankingWeights& weights) {
    std::vector<RankedSet> ranked;
    for (const std::string& name : results.list_a) {
        // An entry holds a pointer, so the sets must outlive the ranking. The pointer is
        // dereferenced below without a test, so each listed name must be found.
        ranked.push_back({.set = results.find(name)});
    }

    const std::vector<Criterion> criteria = criteria_of(results.snapshot());
    for (const Criterion criterion : criteria) {
        const auto value = [&](const RankedSet& entry) {
            return ranking_value(criterion, *entry.set, results.snapshot());
        };
        for (RankedSet& entry : ranked) {
            entry.ranks.at(static_cast<std::size_t>(criterion)) = rank_among(ranked, entry, value);
        }
    }

    const auto weighted_sum = [&](const RankedSet& entry) {
        int sum = 0;
        for (const Criterion criterion : criteria) {
            // With weights 2 and 1, ranks 1 and 3 sum to 5 and beat ranks 2 and 2, which sum to 6.
            sum += entry.rank(criterion) * weight_of(criterion, weights);
        }
        return sum;
    };
    for (RankedSet& entry : ranked) {
        // Needs the ranks of all criteria, so it can't be merged into the loop above.
        entry.overall_rank = rank_among(ranked, entry, weighted_sum);
    }
    support::shell_sort(ranked, weighted_sum);
    return ranked;
}

} // namespace plot
