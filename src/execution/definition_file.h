// Definitions in the initialisation file: a code for each in [models], and a section for each
// combination.
//
//     [models]                              [Mix]
//     Geometric=000,1,1,1,1,1,1,1,1,1       Modelcount=2
//     Musa Basic=000,1,1,0,1,1,1,1,1,0      WindowType=None
//     Mix=101                               WindowSize=0
//                                           Geometric=000
//                                           Musa Basic=000
//                                           Weights=1,3
//
// A code's digits are the `ModelKind`, 0 for times or 1 for counts, and 1 for a combination.
#pragma once

#include "execution/model_tables.h"
#include "platform/profile.h"

namespace execution {

struct LoadedModels {
    ModelTables tables{};
    // Unknown atomic models, and combinations that are malformed, cyclic, of mixed data types,
    // beyond the limit or built on any of these. They stay in the file.
    std::vector<std::string> left_out{};
};

LoadedModels load_model_tables(const platform::Profile& profile);

// "SLC_", "RLC_" or "DLC_", and the number that the new definition would have in the file, where
// definitions that were left out count as well.
std::string default_combination_name(const platform::Profile& profile, ModelKind kind);

// Whether the file defines a model of this name, even one that was left out.
bool is_in_definition_file(const platform::Profile& profile, const std::string& name);

// Whether [models] has as many keys as it may hold, those of definitions left out included.
bool is_definition_file_full(const platform::Profile& profile);

// Adds a combination that has passed `check_combination`, or replaces the one of its name. After
// an error the tables and the file are as they were.
[[nodiscard]] std::error_code save_combination(ModelTables& tables, platform::Profile& profile,
                                               const ModelDefinition& combination);

// Removes a combination that is on no run list and that no other uses. Saving a copy of its
// definition restores it.
[[nodiscard]] std::error_code remove_combination(ModelTables& tables, platform::Profile& profile,
                                                 const std::string& name);

} // namespace execution
