/*
 * Carries out a run: atomic models first, then the combinations, which read the sets gathered so
 * far. Atomic results are kept in the model tables and reused while the settings that matter to
 * the model are unchanged, whereas combinations are computed anew in each run. Both phases share
 * one `Run`, whose `stopped` flag keeps further models from starting. The finished sets get their
 * reliabilities at the very end.
 */
#include "execution/model_run.h"

#include "execution/combinations/combination.h"
#include "execution/drivers/atomic_run.h"

namespace execution {
namespace {

// The run's settings, less the options of other models.
RunSnapshot settings_for(ModelIndex model, const RunSnapshot& snapshot) {
    RunSnapshot settings = snapshot;
    // Options start from their defaults and only the model's own are copied back. A new `phi_form`
    // thus makes Littlewood-Verrall run again, but leaves a finished Schneidewind model done.
    settings.options = {};
    if (model == ModelIndex::generalized_poisson) {
        settings.options.weighting = snapshot.options.weighting;
        settings.options.alpha = snapshot.options.alpha;
    } else if (model == ModelIndex::littlewood_verrall) {
        settings.options.phi_form = snapshot.options.phi_form;
    } else if (model == ModelIndex::schneidewind) {
        settings.options.treatment = snapshot.options.treatment;
        settings.options.starting_interval = snapshot.options.starting_interval;
    }
    return settings;
}

bool is_brooks_motley(ModelIndex model) {
    return model == ModelIndex::brooks_motley_bin || model == ModelIndex::brooks_motley_pois;
}

// A run in progress.
struct Run {
    ModelTables& tables;
    ModelInputs inputs;
    ProgressReporter progress;
    // Initialised from `inputs`, so it has to be declared after it.
    FinishedResults results{.modelled = inputs.modelled};
    std::optional<BrooksMotleyDataError> data_error{};
};

void add_result_set(FinishedResults& results, const ModelTableEntry& entry, ResultSet set) {
    // A model that is there only as a component gets a set but appears on neither list.
    if (entry.selected_directly) {
        (set.is_displayable() ? results.list_a : results.list_b).push_back(set.name);
    }
    results.sets.push_back(std::move(set));
}

void run_model(Run& run, ModelIndex model, ModelTableEntry& entry) {
    if (is_brooks_motley(model) && run.inputs.prior_failures.error) {
        run.data_error = run.inputs.prior_failures.error;
        // Bad prior failures end the whole run, not just this model: later models do not start and
        // the combinations are skipped.
        run.progress.stopped = true;
        return;
    }
    if (model == ModelIndex::generalized_poisson) {
        // Recorded only when the model really runs, as the starting point that `run_models` hands
        // to the next run.
        run.tables.last_given_alpha = run.inputs.gpn_alpha;
    }
    run.progress.model = entry.name;
    // Without blocks the entry stays not done, so the next run tries the model again.
    if (std::optional<ResultBlocks> blocks = run_atomic_model(model, run.inputs, run.progress)) {
        entry.blocks = std::move(*blocks);
        entry.done_with = settings_for(model, run.inputs.snapshot());
        entry.done = true;
    }
}

// Even after a stop, a model that is done has its results taken.
void run_atomic_models(Run& run, std::vector<ModelTableEntry>& entries) {
    for (ModelTableEntry& entry : entries) {
        const ModelIndex model = find_atomic_model(entry.name).value();
        // A change of settings since the model ran clears `done` here, even if a stop then
        // prevents the new run.
        entry.done = entry.done && entry.done_with == settings_for(model, run.inputs.snapshot());
        if (!entry.done && !run.progress.stopped) {
            run_model(run, model, entry);
        }
        if (entry.done) {
            const ModelDefinition& definition =
                *find_definition(run.tables.definitions, entry.name);
            // The blocks are copied, since the entry keeps its own for later runs.
            add_result_set(run.results, entry,
                           {entry.name, model, definition.column_flags, entry.blocks});
        }
    }
}

void run_combinations(Run& run, const std::vector<ModelTableEntry>& entries) {
    const Definitions& definitions = run.tables.definitions;
    for (const ModelTableEntry& entry : entries) {
        if (run.progress.stopped) {
            return;
        }
        run.progress.model = entry.name;
        add_result_set(run.results, entry,
                       run_combination_model(*find_definition(definitions, entry.name), definitions,
                                             run.results, run.progress));
    }
}

} // namespace

RunOutcome run_models(ModelTables& tables, const workspace::FailureData& data,
                      const workspace::WorkspaceState& state, const ProgressCallback& progress) {
    if (!is_valid_range(data, state.range)) {
        return {.invalid_range = true};
    }
    workspace::WorkspaceState settings = state;
    if (combination_uses_schneidewind(tables)) {
        // Changed in the copy, so the user's own choice in `state` survives. The snapshot then
        // holds the forced treatment, and a model done with another one runs again.
        settings.options.treatment = workspace::SchneidewindTreatment::all_intervals;
    }
    // Read before any progress call, after which `state` may no longer be what the run began with.
    const float reliability_interval = workspace::reliability_interval(state, data.type).length;
    RunLists& lists = tables.run_lists(data.type);
    Run run{tables, build_model_inputs(data, settings, tables.last_given_alpha), {progress}};

    run_atomic_models(run, lists.atomic);
    run_combinations(run, lists.combinations);

    // A run stopped after the first component of a combination has a set but no listed name, and
    // so returns no results. The component stays done in the tables.
    if (run.results.list_a.empty() && run.results.list_b.empty()) {
        return {.data_error = run.data_error};
    }
    recompute_reliability_all_models(run.results, reliability_interval);
    return {.results = std::move(run.results), .data_error = run.data_error};
}

} // namespace execution
