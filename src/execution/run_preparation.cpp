/*
 * Decides which models can be offered and which still need options before a run. Restrictions are
 * derived from the data and the settings, and then applied to each definition together with all
 * that it contains. Deselecting goes through the model tables, so component counts stay right. The
 * check of options is separate, because unsuitable options call for a new question, not for a
 * deselection.
 */
#include "execution/run_preparation.h"

#include <algorithm>

namespace execution {
namespace {

bool is_available(const Definitions& definitions, const ModelDefinition& model,
                  Restrictions restrictions) {
    std::vector<std::string> involved = collect_combination_components(definitions, model);
    // The model's own name joins its components, so one test serves atomic models and combinations
    // alike. A combination with Schneidewind in it is thus unavailable when the intervals are
    // unequal.
    involved.push_back(model.name);
    return std::ranges::none_of(involved, [&](const std::string& name) {
        const ModelKind kind = find_definition(definitions, name)->kind;
        return (restrictions.unequal_intervals && name == model_name(ModelIndex::schneidewind)) ||
               (restrictions.least_squares && kind == ModelKind::evaluation_based);
    });
}

// Whether the options that a model was given can be used with the present data and settings.
bool options_suit(ModelIndex model, const workspace::FailureData& data,
                  const workspace::WorkspaceState& state) {
    const workspace::ModelOptions& options = state.options;
    if (model == ModelIndex::generalized_poisson) {
        // Options that once suited can cease to: after a change to least squares, an estimated
        // alpha is no longer possible.
        return options.weighting != workspace::PoissonWeighting::alpha_estimated ||
               can_estimate_alpha(data, state);
    }
    if (model == ModelIndex::schneidewind) {
        // The starting interval matters only for the treatments that use it, so with all intervals
        // any stored value passes.
        return options.treatment == workspace::SchneidewindTreatment::all_intervals ||
               is_valid_starting_interval(state, options.starting_interval);
    }
    return true;
}

} // namespace

Restrictions find_restrictions(const workspace::FailureData& data,
                               const workspace::WorkspaceState& state) {
    // Data that holds no counts never gets the interval restriction, and its intervals are not
    // even compared.
    return {
        .unequal_intervals =
            workspace::holds_counts(data) &&
            !workspace::intervals_equal_length(data, state.range.first - 1, state.range.last,
                                               state.count_prediction.interval_length),
        .least_squares = state.method == workspace::EstimationMethod::least_squares,
    };
}

void deselect_unavailable(ModelTables& tables, workspace::DataType type,
                          Restrictions restrictions) {
    // Deselecting changes the run lists but not the definitions, so this loop can go on. A
    // restricted component goes too, since each combination that contains it is itself
    // unavailable.
    for (const ModelDefinition& model : tables.definitions) {
        if (model.data_type == type && !is_available(tables.definitions, model, restrictions)) {
            // Does nothing to a model that is on no run list.
            deselect_model(tables, model.name);
        }
    }
}

std::vector<std::string> available_models(const ModelTables& tables, workspace::DataType type,
                                          Restrictions restrictions) {
    std::vector<std::string> names;
    for (const ModelDefinition& model : tables.definitions) {
        // Tests `selected` and not the run list, so a model present only as a component can still
        // be chosen by itself.
        if (model.data_type == type && !contains(tables.run_lists(type).selected, model.name) &&
            is_available(tables.definitions, model, restrictions)) {
            names.push_back(model.name);
        }
    }
    return names;
}

bool can_estimate_alpha(const workspace::FailureData& data,
                        const workspace::WorkspaceState& state) {
    return state.method == workspace::EstimationMethod::maximum_likelihood &&
           !workspace::intervals_equal_length(data, state.range.first - 1, state.range.last);
}

bool is_valid_starting_interval(const workspace::WorkspaceState& state, int start) {
    // The end is excluded: with a range from 5 and an estimation end of 20, the valid starts are 5
    // to 19.
    return start >= state.range.first && start < state.range.estimation_end;
}

std::vector<ModelIndex> take_models_needing_options(ModelTables& tables,
                                                    const workspace::FailureData& data,
                                                    const workspace::WorkspaceState& state) {
    std::vector<ModelIndex> needing;
    for (const ModelIndex model : {ModelIndex::generalized_poisson, ModelIndex::littlewood_verrall,
                                   ModelIndex::schneidewind}) {
        ModelTableEntry* entry = find_model_in_run_list(tables, model_name(model));
        // While a combination settles Schneidewind's treatment there is nothing to ask, and its
        // `settings_given` stays untouched.
        const bool forced =
            model == ModelIndex::schneidewind && combination_uses_schneidewind(tables);
        if (entry == nullptr || model_data_type(model) != data.type || forced) {
            continue;
        }
        if (!entry->settings_given || !options_suit(model, data, state)) {
            needing.push_back(model);
            // Set as soon as the model is listed, so the caller has to ask about each model
            // returned. A second call lists it again only if its options still do not suit.
            entry->settings_given = true;
        }
    }
    return needing;
}

} // namespace execution
