/*
 * Computes a combination from the stored results of its components, without fitting anything
 * itself. `run_combination_model` walks the steps in order, lets `update_weights` adjust the
 * weights, and mixes the components' estimates with the weights of that step. Predictions and
 * curves are mixed afterwards with the weights that the last step left, and the goodness of fit
 * and the evaluation are worked out from the mixed values. The final weights are stored in the
 * result set, where `combination_reliability` later picks them up.
 */
#include "execution/combinations/combination.h"

#include "execution/combinations/components.h"
#include "execution/evaluation.h"

#include <algorithm>
#include <cmath>

namespace execution {
namespace {

using models::ResultFlag;

// Static weights pair up with the components by position. The other kinds start with equal
// weights, which hold until `update_weights` first changes them. The components only point into
// `results`, which must outlive them.
Components find_components(const ModelDefinition& combination, const FinishedResults& results) {
    Components components;
    for (std::size_t i = 0; i < combination.components.size(); ++i) {
        const int weight =
            combination.kind == ModelKind::static_weights ? combination.weights[i] : 1;
        components.push_back(
            {.set = results.find(combination.components[i]), .weight = static_cast<float>(weight)});
    }
    return components;
}

// -ln of the weighted mean of the likelihoods. Those underflow, so they are taken relative to the
// largest that counts.
float mixed_likelihood(const Components& components, std::size_t index) {
    // The running likelihoods are negative logarithms, so the smallest is the best. With weights 1
    // and 1 and values 1000 and 1001, `best` is 1000, the sum is 1 + 0.368, and the result is 1000
    // - ln(1.368 / 2) = 1000.38, although e^-1000 itself is zero in double precision.
    const auto running = [&](const CombinationComponent& component) -> double {
        return component.set->blocks.evaluations[index].running_likelihood;
    };
    double best = infinite;
    // A component of weight zero must not set `best`: if it were far better than the rest, all the
    // terms that count could underflow and leave the logarithm of zero.
    for (const CombinationComponent& component : components) {
        best = component.weight > 0 ? std::min(best, running(component)) : best;
    }
    double sum = 0;
    for (const CombinationComponent& component : components) {
        sum += component.weight > 0 ? component.weight * std::exp(best - running(component)) : 0;
    }
    return clamp_to_float(best - std::log(sum / total_weight(components)));
}

// Whether a component's failed estimation at a step marks the combination's step as failed. A
// static combination leaves the last step out: a failure there shows in the predictions.
bool marks_failed_step(ModelKind kind, const RunSnapshot& snapshot, std::size_t index) {
    return kind != ModelKind::static_weights || index < snapshot.last_step();
}

// Expects the weights to be those for `index` already.
void combine_step(const Components& components, ModelKind kind, const RunSnapshot& snapshot,
                  std::size_t index, ResultBlocks& blocks) {
    ModelResultRecord& record = blocks.results[index];
    for (const auto field :
         {&ModelResultRecord::lower, &ModelResultRecord::most_likely, &ModelResultRecord::upper}) {
        record.*field = mixture(components, &ResultBlocks::results, index, field);
    }
    for (const CombinationComponent& component : components) {
        if (component.set->blocks.results[index].estimation_flag != ResultFlag::success &&
            marks_failed_step(kind, snapshot, index)) {
            record.estimation_flag = ResultFlag{1};
        }
    }
    // `mixture` gives a missing value as soon as one component lacks its own, so a single gap
    // fails the step.
    if (record.most_likely == missing) {
        blocks.status.error_code = error_code::step_failed;
    }
    // The last step gets no evaluation. `final_likelihood` is overwritten at each step and ends as
    // the value of the step before the last.
    if (snapshot.is_maximum_likelihood() && index < snapshot.last_step()) {
        EvaluationRecord& evaluation = blocks.evaluations[index];
        evaluation.running_likelihood = mixed_likelihood(components, index);
        evaluation.u = mixture(components, &ResultBlocks::evaluations, index, &EvaluationRecord::u);
        blocks.status.final_likelihood = evaluation.running_likelihood;
    }
}

// One set of weights, the final one, serves all the points here, even those before the last step.
// The `u` mixed here belongs to the result record and is not the `u` of the evaluation record,
// which `combine_step` mixed with the weights of its own step.
void combine_predictions(const Components& components, ResultBlocks& blocks) {
    for (std::size_t i = 0; i < blocks.results.size(); ++i) {
        for (const auto field : {&ModelResultRecord::prediction, &ModelResultRecord::u}) {
            blocks.results[i].*field = mixture(components, &ResultBlocks::results, i, field);
        }
        for (const auto field :
             {&ModelCurveRecord::intensity, &ModelCurveRecord::cumulative_failures}) {
            blocks.curves[i].*field = mixture(components, &ResultBlocks::curves, i, field);
        }
    }
}

double ks_statistic_of_predictions(std::span<const ModelResultRecord> range) {
    std::vector<double> u;
    for (const ModelResultRecord& record : range) {
        u.push_back(record.u);
    }
    return models::kolmogorov_distance(u);
}

// Three for each model involved, and one more for an estimated alpha.
int parameter_count(const std::vector<std::string>& components, const RunSnapshot& snapshot) {
    // A name that is no atomic model, such as that of another combination, adds nothing.
    // Generalized Poisson with an estimated alpha together with Schneidewind gives 4 + 3 = 7.
    int count = 0;
    for (const std::string& name : components) {
        const std::optional<ModelIndex> model = find_atomic_model(name);
        const bool estimates_alpha =
            model == ModelIndex::generalized_poisson &&
            snapshot.options.weighting == workspace::PoissonWeighting::alpha_estimated;
        count += (model ? 3 : 0) + (estimates_alpha ? 1 : 0);
    }
    return count;
}

void combination_goodness_of_fit(const std::vector<std::string>& all_components,
                                 const ModelledData& modelled, ResultBlocks& blocks) {
    // Only the points within the data range have an observation to compare with; the predictions
    // beyond it are left out. Times are judged by the distribution of `u`, counts by observed
    // against predicted failures.
    const auto range = std::span(blocks.results).first(modelled.snapshot.range_size());
    if (modelled.snapshot.is_times()) {
        store_kolmogorov_fit(blocks.status, range.size(), ks_statistic_of_predictions(range));
        return;
    }
    std::vector<double> observed;
    std::vector<double> expected;
    for (std::size_t i = 0; i < range.size(); ++i) {
        observed.push_back(modelled.data[i].value);
        expected.push_back(range[i].prediction);
    }
    const int parameters = parameter_count(all_components, modelled.snapshot) - 1;
    store_chi_square_fit(blocks.status,
                         models::chi_square_statistic(observed, expected, parameters,
                                                      models::standard_cell_frequency));
}

// The summed relative changes of the expected time from step to step.
float noise(const RunSnapshot& snapshot, const ResultBlocks& blocks) {
    // Expected times of 10, 12 and 9 give 2/10 + 3/12 = 0.45. An infinite value, or a zero that
    // would be divided by, makes the whole noise infinite; a step that starts from a negative
    // value adds nothing.
    double sum = 0;
    for (std::size_t i = snapshot.first_step(); i < snapshot.last_step(); ++i) {
        const double before = blocks.results[i].most_likely;
        const double now = blocks.results[i + 1].most_likely;
        if (is_infinite(before) || is_infinite(now) || before == 0) {
            return infinite;
        }
        sum += before > 0 ? std::abs(now - before) / before : 0;
    }
    return clamp_to_float(sum);
}

// Needs the evaluation records that `combine_step` fills in, which exist only for maximum
// likelihood and only before the last step; the loop has the same bounds.
void evaluate_times(const RunSnapshot& snapshot, ResultBlocks& blocks) {
    // Single precision rounds a u near 1 up to 1, which has no place in a y-plot.
    const float largest_u = std::nextafter(1.0F, 0.0F);
    models::Forecasts forecasts;
    for (std::size_t i = snapshot.first_step(); i < snapshot.last_step(); ++i) {
        forecasts.push_back({.u = std::min(blocks.evaluations[i].u, largest_u)});
    }
    store_evaluation_results(models::ApplicabilityOption::bias, forecasts, snapshot, blocks);
    store_evaluation_results(models::ApplicabilityOption::trend, forecasts, snapshot, blocks);
    blocks.status.noise = noise(snapshot, blocks);
}

bool can_be_combined(const CombinationComponent& component) {
    return component.set->blocks.status.can_be_combined();
}

bool lacks_prediction(const ModelResultRecord& record) {
    return record.prediction == missing;
}

} // namespace

ResultSet run_combination_model(const ModelDefinition& combination, const Definitions& definitions,
                                const FinishedResults& results, ProgressReporter& progress) {
    const RunSnapshot& snapshot = results.snapshot();
    ResultSet set{.name = combination.name, .blocks = allocate_model_buffers(results.modelled)};
    ResultBlocks& blocks = set.blocks;
    Components components = find_components(combination, results);

    // A static combination goes on after a failed component, with the error code set, because its
    // weights don't depend on the results. The other kinds stop here with no weights stored.
    if (!std::ranges::all_of(components, can_be_combined)) {
        blocks.status.error_code = error_code::step_failed;
        if (combination.kind != ModelKind::static_weights) { // there is nothing to rank by
            store_failed_fit(blocks);
            return set;
        }
    }
    // Progress is reported for each point, but only the steps from the first to the last are
    // estimated. The weights and the order of the components carry over from one step to the next,
    // so the steps can't be reordered or skipped.
    for (std::size_t i = 0; i < snapshot.points(); ++i) {
        progress.report_point(snapshot.first_point + i, snapshot.last_point + snapshot.predictions);
        if (i >= snapshot.first_step() && i <= snapshot.last_step()) {
            update_weights(components, combination, snapshot, i);
            combine_step(components, combination.kind, snapshot, i, blocks);
        }
    }

    // Must follow the loop, since it uses the weights as the last step left them.
    combine_predictions(components, blocks);
    if (std::ranges::any_of(blocks.results, lacks_prediction)) {
        blocks.status.error_code = error_code::step_failed;
        store_failed_fit(blocks);
        return set;
    }
    // Ranking may have reordered the components, so each weight is stored with its name and not by
    // position.
    for (const CombinationComponent& component : components) {
        set.weights.push_back({component.set->name, component.weight});
    }
    combination_goodness_of_fit(collect_combination_components(definitions, combination),
                                results.modelled, blocks);
    if (set.is_displayable() && snapshot.is_times() && snapshot.is_maximum_likelihood()) {
        evaluate_times(snapshot, blocks);
    }
    return set;
}

void combination_reliability(ResultSet& combination, const FinishedResults& results) {
    // No weights were stored if the run broke off early; the curves then stay as they are.
    if (combination.weights.empty()) {
        return;
    }
    Components components;
    for (const CombinationWeightRecord& record : combination.weights) {
        components.push_back({.set = results.find(record.name), .weight = record.weight});
    }
    // The components must have their own reliability by now, for the same interval; a missing one
    // makes the mixed value missing too.
    for (std::size_t i = 0; i < combination.blocks.curves.size(); ++i) {
        combination.blocks.curves[i].reliability =
            mixture(components, &ResultBlocks::curves, i, &ModelCurveRecord::reliability);
    }
}

} // namespace execution
