// What a run ends in, and all that plots, ranking and the results table read. It refers to nothing
// outside itself, so no later filter, setting or selection can change it.
#pragma once

#include "execution/atomic_models.h"
#include "execution/result_blocks.h"
#include "execution/run_snapshot.h"

#include <span>
#include <string>

namespace execution {

// Whether a model produces its lower bounds (0-2), estimates (3-5) and upper bounds (6-8).
using ColumnFlags = std::array<bool, 9>;

struct CombinationWeightRecord {
    std::string name; // of a set that precedes the combination in `FinishedResults::sets`
    float weight = 0; // the final one, not normalised
};

// The results of one model or combination.
struct ResultSet {
    std::string name{};
    std::optional<ModelIndex> model{}; // none for a combination
    ColumnFlags column_flags{};
    ResultBlocks blocks{};
    std::vector<CombinationWeightRecord> weights{}; // a combination's components

    bool is_combination() const { return !model; }

    // Whether it finished normally, so that its predictions can be shown.
    bool is_displayable() const { return blocks.status.error_code == error_code::none; }
};

struct FinishedResults {
    ModelledData modelled{};
    float reliability_interval = 0; // what the curves' reliabilities stand for

    // Everything that finished, in the order of the run; also the components of combinations.
    std::vector<ResultSet> sets{};

    // The names of the sets that the user selected, in the order of the run: those that finished
    // normally, and those whose predictions cannot be shown.
    std::vector<std::string> list_a{};
    std::vector<std::string> list_b{};

    const RunSnapshot& snapshot() const { return modelled.snapshot; }

    // Null if there is no set of exactly this name.
    const ResultSet* find(std::string_view name) const;

    // The records of the evaluated points, from `first_step()` on. There are none under least
    // squares, or if the evaluation was skipped or the set is not displayable.
    std::span<const EvaluationRecord> evaluated(const ResultSet& set) const;

    // Whether predictions, curves and goodness of fit hold values: a model's final fit succeeded,
    // or a combination is displayable.
    bool has_final_fit(const ResultSet& set) const;
};

// The names of both lists, in alphabetical order.
std::vector<std::string> build_result_name_list(const FinishedResults& results);

// Gives every set, components included, its reliability over a new interval.
void recompute_reliability_all_models(FinishedResults& results, float interval);

} // namespace execution
