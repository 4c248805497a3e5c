// What the data and settings allow to run, and what must be asked first.
#pragma once

#include "execution/model_tables.h"

namespace execution {

struct Restrictions {
    bool unequal_intervals = false; // rules out Schneidewind
    bool least_squares = false;     // rules out evaluation-based weights
};

Restrictions find_restrictions(const workspace::FailureData& data,
                               const workspace::WorkspaceState& state);

// Takes off "Models to Run" whatever is ruled out, or contains something that is.
void deselect_unavailable(ModelTables& tables, workspace::DataType type, Restrictions restrictions);

// "Available Models": those of this data type that are neither selected nor ruled out.
std::vector<std::string> available_models(const ModelTables& tables, workspace::DataType type,
                                          Restrictions restrictions);

// Whether Generalized Poisson can estimate alpha: by maximum likelihood, from unequal intervals.
bool can_estimate_alpha(const workspace::FailureData& data, const workspace::WorkspaceState& state);

// Whether the range holds this starting interval of Schneidewind's model.
bool is_valid_starting_interval(const workspace::WorkspaceState& state, int start);

// The models on the run list whose options have not been given yet or no longer suit, in the
// order Generalized Poisson, Littlewood-Verrall, Schneidewind. From now on they count as given.
std::vector<ModelIndex> take_models_needing_options(ModelTables& tables,
                                                    const workspace::FailureData& data,
                                                    const workspace::WorkspaceState& state);

} // namespace execution
