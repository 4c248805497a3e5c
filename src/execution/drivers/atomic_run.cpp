/*
 * Fits one model step by step over a growing part of the data and gathers what is shown for it.
 * For each step the model's driver returns estimates, which store_step writes to the result
 * blocks, and perhaps a one-step forecast. The last step then supplies the predictions, the curves
 * and the goodness of fit. If no step failed under maximum likelihood, the forecasts feed the
 * evaluation passes. The status in the blocks carries failures from one stage to the next.
 */
#include "execution/drivers/atomic_run.h"

#include "execution/curves.h"
#include "execution/drivers/driver.h"
#include "execution/evaluation.h"

namespace execution {
namespace {

using models::ApplicabilityOption;
using models::ResultFlag;

// By `ModelIndex`.
constexpr std::array drivers{
    run_geometric,           run_jelinski_moranda, run_littlewood_verrall, run_musa_basic,
    run_musa_okumoto,        run_nhpp_tbe,         run_brooks_motley_bin,  run_brooks_motley_pois,
    run_generalized_poisson, run_nhpp_intervals,   run_schneidewind,       run_yamada_s_shaped,
};

struct Pass {
    ApplicabilityOption option;
    std::string_view text;
};

// The passes run in this order, and evaluate may stop after any of them.
constexpr std::array passes{
    Pass{ApplicabilityOption::bias, "Computing model bias."},
    Pass{ApplicabilityOption::noise, "Computing model noise."},
    Pass{ApplicabilityOption::trend, "Computing model bias trend."},
    Pass{ApplicabilityOption::accuracy, "Computing prequential likelihood."},
};

// The fits work in double and the blocks store floats, so each value goes through clamp_to_float
// on its way in.
ModelParameterTriple clamped(const Parameters& values) {
    return {clamp_to_float(values[0]), clamp_to_float(values[1]), clamp_to_float(values[2])};
}

void store_step(const Step& step, std::size_t index, const RunSnapshot& snapshot,
                ResultBlocks& blocks) {
    blocks.estimates[index] = clamped(step.estimates);
    blocks.lower_bounds[index] = clamped(step.lower_bounds);
    blocks.upper_bounds[index] = clamped(step.upper_bounds);

    ModelResultRecord& record = blocks.results[index];
    record.lower = clamp_to_float(step.most_likely.lower);
    record.most_likely = clamp_to_float(step.most_likely.value);
    record.upper = clamp_to_float(step.most_likely.upper);
    record.estimation_flag = step.flag;

    if (step.flag != ResultFlag::success) {
        // Nothing in this function sets it back, so one failed step rules out the evaluation even
        // if later steps succeed.
        blocks.status.evaluate = false;
        blocks.status.error_code = snapshot.is_maximum_likelihood()
                                       ? error_code::step_failed
                                       : error_code::least_squares_step_failed;
    }
}

void store_final_fit(const FinalFit& fit, const RunSnapshot& snapshot, ResultBlocks& blocks) {
    // Predictions and u values go into the same records as the steps, counted from the first
    // record. The results must be at least as long as both vectors.
    for (std::size_t i = 0; i < fit.predictions.size(); ++i) {
        blocks.results[i].prediction = clamp_to_float(fit.predictions[i]);
    }
    for (std::size_t i = 0; i < fit.u.size(); ++i) {
        blocks.results[i].u = clamp_to_float(fit.u[i]);
    }
    // Data of times are judged by the Kolmogorov distance, counts by chi-square; the other measure
    // is not stored.
    if (snapshot.is_times()) {
        store_kolmogorov_fit(blocks.status, snapshot.range_size(), fit.distance);
    } else {
        store_chi_square_fit(blocks.status, fit.chi_square);
    }
}

void evaluate(const Step& last_step, models::Forecasts forecasts, const RunSnapshot& snapshot,
              ResultBlocks& blocks, ProgressReporter& progress) {
    // The last step shows whether the driver can forecast at all. Without either way to do so, the
    // skip is recorded in the status, not treated as an error.
    if (!last_step.forecast && !last_step.applicability_run) {
        blocks.status.evaluation_skipped = true;
        return;
    }
    if (last_step.applicability_run) {
        // These forecasts replace the gathered ones and cover the same steps. With first_step 4
        // and last_step 9, the loop gathers at index 4 to 8, where the driver is given 5 to 9, and
        // this asks for 5 to 9 as well.
        forecasts = last_step.applicability_run({snapshot.first_step() + 1, snapshot.last_step()});
    }
    // A noise that is infinite, or a u of 1 in the trend, leaves the other analyses sound: they go
    // on, so that no likelihood or distance is shown as 0 for want of being computed.
    for (const Pass& pass : passes) {
        // For failure counts only the prequential likelihood is computed; bias, noise and trend
        // are for times.
        if (snapshot.is_times() || pass.option == ApplicabilityOption::accuracy) {
            progress.report(pass.text);
            store_evaluation_results(pass.option, forecasts, snapshot, blocks);
        }
        if (!blocks.status.can_be_combined()) {
            return;
        }
    }
}

} // namespace

std::optional<ResultBlocks> run_atomic_model(ModelIndex model, const ModelInputs& inputs,
                                             ProgressReporter& progress) {
    const RunSnapshot& snapshot = inputs.snapshot();
    // `at` throws for an index beyond the table, so the order and length of `drivers` must follow
    // ModelIndex.
    const auto driver = drivers.at(static_cast<std::size_t>(model));
    ResultBlocks blocks = allocate_model_buffers(inputs.modelled);
    // A function and not a stored value, because store_step can clear the flag during the loop.
    const auto is_evaluated = [&] {
        return snapshot.is_maximum_likelihood() && blocks.status.evaluate;
    };

    // Declared outside the loop, as the last step is still needed for the final fit and the
    // evaluation.
    Step step;
    models::Forecasts forecasts;
    for (std::size_t index = snapshot.first_step(); index <= snapshot.last_step(); ++index) {
        progress.report_point(snapshot.first_point + index, snapshot.last_point);
        // A stopped run returns nothing, not even the steps already stored.
        if (progress.stopped) {
            return std::nullopt;
        }
        // `index` counts from 0 and is the place in the blocks; the driver gets the number of
        // points, one more.
        step = driver(inputs, index + 1);
        store_step(step, index, snapshot, blocks);
        // The last step is left out, and after a failed step no more forecasts are made, since
        // they would not be used.
        if (is_evaluated() && step.forecast && index < snapshot.last_step()) {
            forecasts.push_back(step.forecast());
        }
    }

    progress.report(snapshot.is_times() ? "Predicting TBFs." : "Predicting failure counts.");
    // Only the last step counts here: the final fit is stored even if an earlier step failed.
    if (step.flag == ResultFlag::success) {
        store_final_fit(step.predict(), snapshot, blocks);
        // Runs after the final fit is stored, since it works on the same blocks.
        compute_model_curves(model, inputs.modelled, blocks);
    } else {
        store_failed_fit(blocks);
    }
    if (is_evaluated()) {
        evaluate(step, std::move(forecasts), snapshot, blocks, progress);
    }
    return blocks;
}

} // namespace execution
