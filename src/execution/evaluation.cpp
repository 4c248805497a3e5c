/*
 * Runs one analysis over the forecasts and spreads its outcome over the stored blocks. The pass
 * decides which fields of the evaluated records take the series and which status fields take the
 * statistic. Passes over the same blocks share one status, in which a failure recorded by an
 * earlier pass is kept.
 */
#include "execution/evaluation.h"

#include <span>

namespace execution {
namespace {

using models::ApplicabilityOption;

void store_each(std::span<EvaluationRecord> records, float EvaluationRecord::*field,
                models::Series values) {
    // The values set the length, so `records` must be at least as long as they are.
    for (std::size_t i = 0; i < values.size(); ++i) {
        records[i].*field = clamp_to_float(values[i]);
    }
}

} // namespace

void store_evaluation_results(ApplicabilityOption pass, const models::Forecasts& forecasts,
                              const RunSnapshot& snapshot, ResultBlocks& blocks) {
    const std::size_t count = snapshot.evaluated_points();
    if (count == 0) {
        return;
    }
    // With a first step of 4 and 6 evaluated points, value 0 goes to record 4 and value 5 to
    // record 9.
    const auto records = std::span(blocks.evaluations).subspan(snapshot.first_step(), count);
    const models::ApplicabilityRunOutputs run = models::applicability_analysis(forecasts, pass);
    const float statistic = clamp_to_float(run.statistic);
    ModelStatusRecord& status = blocks.status;

    switch (pass) {
    case ApplicabilityOption::accuracy:
        store_each(records, &EvaluationRecord::running_likelihood,
                   models::running_sums(run.values));
        status.final_likelihood = statistic;
        break;
    case ApplicabilityOption::bias:
        store_each(records, &EvaluationRecord::u_plot, run.values);
        store_each(records, &EvaluationRecord::u, run.u_in_time_order);
        status.bias_distance = statistic;
        status.biased = kolmogorov_result(count, run.statistic);
        break;
    case ApplicabilityOption::noise:
        status.noise = run.flag == models::ResultFlag::success ? statistic : infinite;
        // A failed noise analysis shows only as `infinite`: returning here keeps its flag out of
        // the error code.
        return;
    case ApplicabilityOption::trend:
        store_each(records, &EvaluationRecord::y, run.values);
        status.trend_distance = statistic;
        status.trend = kolmogorov_result(count, run.statistic);
        break;
    }
    if (status.error_code == error_code::none) {
        status.error_code = static_cast<int>(run.flag);
        status.fits = static_cast<int>(run.fits);
    }
}

} // namespace execution
