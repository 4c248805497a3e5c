/*
 * Keeps the run lists in step with what the user selects. Selecting a combination brings in its
 * components recursively and counts each use; deselecting undoes this, and an entry leaves once it
 * is neither selected nor used. The names in `selected` and the flag `selected_directly` change
 * together. Pointers to entries go into vectors, so adding or removing entries can invalidate
 * them.
 */
#include "execution/model_tables.h"

#include <algorithm>
#include <utility>

namespace execution {
namespace {

std::vector<ModelTableEntry>& run_list_of(ModelTables& tables, const ModelDefinition& definition) {
    RunLists& lists = tables.run_lists(definition.data_type);
    return definition.is_combination() ? lists.combinations : lists.atomic;
}

// The model's entry. A combination that is new to its run list brings its components with it.
ModelTableEntry& add_to_run_lists(ModelTables& tables, const std::string& name) {
    // An entry that is already there keeps its component counts as they are. Only a new
    // combination counts its components, once for its whole stay on the list.
    if (ModelTableEntry* entry = find_model_in_run_list(tables, name)) {
        return *entry;
    }
    const ModelDefinition& definition = *find_definition(tables.definitions, name);
    for (const std::string& component : definition.components) {
        // If two combinations on the run list both contain one model, its count is 2, and it stays
        // until both are gone. The count is raised at once, before another insertion can move the
        // entry.
        ++add_to_run_lists(tables, component).component_uses;
    }
    // Added after its components, which keeps nested combinations in an order that can be run from
    // front to back.
    return run_list_of(tables, definition).emplace_back(ModelTableEntry{.name = name});
}

// A model that nothing needs any more leaves its run list, and lets go of its components.
void release_if_unused(ModelTables& tables, const ModelDefinition& definition) {
    std::vector<ModelTableEntry>& list = run_list_of(tables, definition);
    const auto entry = std::ranges::find(list, definition.name, &ModelTableEntry::name);
    // The definition must have an entry on its run list, as the result of the search is used
    // unchecked.
    if (entry->selected_directly || entry->component_uses > 0) {
        return;
    }
    // This ends the life of the entry, but the loop below reads the definition, which is stored
    // elsewhere.
    list.erase(entry);
    for (const std::string& name : definition.components) {
        ModelTableEntry& component = *find_model_in_run_list(tables, name);
        if (--component.component_uses == 0) {
            // Makes `take_models_needing_options` list the model again, even if it stays because
            // the user selected it directly.
            component.settings_given = false;
        }
        release_if_unused(tables, *find_definition(tables.definitions, name));
    }
}

} // namespace

RunLists& ModelTables::run_lists(workspace::DataType type) {
    return type == workspace::DataType::times_between_failures ? for_times : for_counts;
}

const RunLists& ModelTables::run_lists(workspace::DataType type) const {
    return type == workspace::DataType::times_between_failures ? for_times : for_counts;
}

const ModelTableEntry* find_model_in_run_list(const ModelTables& tables, std::string_view name) {
    for (const RunLists* lists : {&tables.for_times, &tables.for_counts}) {
        for (const auto* list : {&lists->atomic, &lists->combinations}) {
            const auto entry = std::ranges::find(*list, name, &ModelTableEntry::name);
            if (entry != list->end()) {
                return &*entry;
            }
        }
    }
    return nullptr;
}

ModelTableEntry* find_model_in_run_list(ModelTables& tables, std::string_view name) {
    // `as_const` picks the other overload; without it this function would call itself for ever.
    // The cast is valid because `tables` is not const here.
    return const_cast<ModelTableEntry*>(find_model_in_run_list(std::as_const(tables), name));
}

bool is_editable_combination(const ModelTables& tables, const ModelDefinition& definition) {
    return definition.is_combination() &&
           find_model_in_run_list(tables, definition.name) == nullptr;
}

bool combination_uses_schneidewind(const ModelTables& tables) {
    const auto* entry = find_model_in_run_list(tables, model_name(ModelIndex::schneidewind));
    return entry != nullptr && entry->component_uses > 0;
}

SelectionNotice select_model(ModelTables& tables, const std::string& name) {
    const ModelDefinition* definition = find_definition(tables.definitions, name);
    if (definition == nullptr || contains(tables.run_lists(definition->data_type).selected, name)) {
        return SelectionNotice::none;
    }
    // Taken before the lists change, so that the notice comes only with the first combination that
    // uses the model. A second one finds it in use already and gives none.
    const bool was_used = combination_uses_schneidewind(tables);
    add_to_run_lists(tables, name).selected_directly = true;
    tables.run_lists(definition->data_type).selected.push_back(name);
    return !was_used && combination_uses_schneidewind(tables)
               ? SelectionNotice::schneidewind_uses_all_data
               : SelectionNotice::none;
}

void deselect_model(ModelTables& tables, const std::string& name) {
    ModelTableEntry* entry = find_model_in_run_list(tables, name);
    if (entry == nullptr) {
        return;
    }
    const ModelDefinition& definition = *find_definition(tables.definitions, name);
    entry->selected_directly = false;
    // Compares with the definition's name, because `name` may itself be an element of `selected`
    // that the erasure moves.
    std::erase(tables.run_lists(definition.data_type).selected, definition.name);
    release_if_unused(tables, definition);
}

void invalidate_model_runs(ModelTables& tables) {
    for (RunLists* lists : {&tables.for_times, &tables.for_counts}) {
        // Combinations need no reset, as `run_combinations` never looks at their `done`.
        for (ModelTableEntry& entry : lists->atomic) {
            entry.done = false;
        }
    }
}

} // namespace execution
