// Orders the result sets of a run by five criteria and the user's weights.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "execution/finished_results.h"
#include "workspace/state.h"

namespace plot {

enum class Criterion { prequential_likelihood, bias, trend, noise, goodness_of_fit };

inline constexpr std::size_t criterion_count = 5;

// Those that a run of this method and type of data evaluates. The others carry no weight.
std::vector<Criterion> criteria_of(const execution::RunSnapshot& snapshot);

int weight_of(Criterion criterion, const workspace::RankingWeights& weights);

// The statistic behind a criterion, of which less is better; none when it is unavailable.
std::optional<float> statistic_of(Criterion criterion, const execution::ResultSet& set,
                                  const execution::RunSnapshot& snapshot);

struct RankedSet {
    const execution::ResultSet* set = nullptr;
    std::array<int, criterion_count> ranks{}; // 0 for a criterion that the run lacks
    int overall_rank = 0;

    int rank(Criterion criterion) const { return ranks.at(static_cast<std::size_t>(criterion)); }
};

// The sets that finished normally, best first. Equal values share a rank: 1, 2, 2, 4.
std::vector<RankedSet> rank_models(const execution::FinishedResults& results,
                                   const workspace::RankingWeights& weights);

} // namespace plot
