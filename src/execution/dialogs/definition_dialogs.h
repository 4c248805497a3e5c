// Defining, changing and removing combinations.
#pragma once

#include "execution/model_tables.h"
#include "platform/profile.h"

namespace execution {

// Opens the definition dialog of that kind for a new combination, if there is room for one.
void define_combination(ModelTables& tables, platform::Profile& profile, ModelKind kind);

// Opens the definition dialog on an existing combination.
void modify_combination(ModelTables& tables, platform::Profile& profile, const std::string& name);

// Checks the combination, asks before it replaces another, and writes it. If that is not done, the
// user has been told why.
bool check_and_save(ModelTables& tables, platform::Profile& profile,
                    const ModelDefinition& combination);

// "Edit Combination Definitions".
void edit_combinations(ModelTables& tables, platform::Profile& profile);

} // namespace execution
