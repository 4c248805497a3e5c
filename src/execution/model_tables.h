// The models that the program knows, which of them are to run, and the results that still hold.
#pragma once

#include "execution/definitions.h"

namespace execution {

// A model or combination on a run list.
struct ModelTableEntry {
    std::string name{};
    bool selected_directly = false;
    int component_uses = 0;      // by combinations on the run list
    bool settings_given = false; // the user has been asked for the model's options

    // An atomic model that is done does not run again while the settings stay these.
    bool done = false;
    RunSnapshot done_with{};
    ResultBlocks blocks{};
};

// What is to run on one type of data.
struct RunLists {
    std::vector<std::string> selected{}; // "Models to Run"
    std::vector<ModelTableEntry> atomic{};
    std::vector<ModelTableEntry> combinations{}; // each after those that it contains
};

struct ModelTables {
    Definitions definitions{};
    RunLists for_times{};
    RunLists for_counts{};

    // Generalized Poisson's search for alpha starts at the last alpha that it was given.
    double last_given_alpha = 0;

    RunLists& run_lists(workspace::DataType type);
    const RunLists& run_lists(workspace::DataType type) const;
};

// The entry of exactly this name on any run list, or null.
const ModelTableEntry* find_model_in_run_list(const ModelTables& tables, std::string_view name);
ModelTableEntry* find_model_in_run_list(ModelTables& tables, std::string_view name);

// A combination can be modified or removed only while no run list holds it.
bool is_editable_combination(const ModelTables& tables, const ModelDefinition& definition);

// While one does, that model uses all intervals whatever its options say.
bool combination_uses_schneidewind(const ModelTables& tables);

enum class SelectionNotice {
    none,
    schneidewind_uses_all_data, // a combination has settled that model's treatment
};

// Puts a defined model on "Models to Run", and its components on the run lists.
SelectionNotice select_model(ModelTables& tables, const std::string& name);

// Takes it off again. It stays on its run list for as long as a combination there uses it.
void deselect_model(ModelTables& tables, const std::string& name);

// Makes every model run again. Call it after each change of the data.
void invalidate_model_runs(ModelTables& tables);

} // namespace execution
