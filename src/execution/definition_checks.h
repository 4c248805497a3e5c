// What a combination must be like before it is saved.
#pragma once

#include "execution/model_tables.h"

namespace execution {

enum class DefinitionProblem {
    none,
    name_of_atomic_model,
    name_on_run_list,
    circular_reference,
    name_not_storable,    // by the initialisation file, or in a comma-separated file
    name_reserved,        // for a section or key of the initialisation file
    name_differs_in_case, // from that of another model, and in nothing else
    no_weight,            // the weights add up to 0
    too_few_components,   // fewer than two
    no_name,
    window_too_small, // not above 1
    name_among_components,
    mixed_data_types, // with a component, or with a combination that uses the name
    malformed,        // an undefined or repeated component, or weights or a window out of range
};

// Checks the name alone; an empty one passes. It is circular if one of the `available` models has
// it among its components.
DefinitionProblem check_combination_name(const ModelTables& tables, const std::string& name,
                                         const std::vector<std::string>& available = {});

// Checks all of a combination that is to be added, or to replace the one of its name.
DefinitionProblem check_combination(const ModelTables& tables, const ModelDefinition& combination);

} // namespace execution
