/*
 * Turns the workspace's records and options into the series and settings that the drivers hand to
 * the model library. The modelled data are copied first, and the snapshot in that copy decides
 * whether the count series are built and which estimation method applies. Numbers that refer to
 * the whole data set, such as the range and the starting interval, are converted to positions
 * within the range.
 */
#include "execution/drivers/model_inputs.h"

#include <algorithm>

namespace execution {
namespace {

using workspace::PoissonWeighting;
using workspace::SchneidewindTreatment;

void add_count_series(ModelInputs& inputs, const workspace::FailureData& data,
                      const workspace::ModelRange& range) {
    // The range is 1-based and includes its last interval. `found` starts at 0 here, so failures
    // before the range are left out, and it is stored before the interval's own are added: counts
    // 3, 1, 2 give 0, 3, 4.
    double found = 0;
    for (int i = range.first - 1; i < range.last; ++i) {
        const workspace::FailureCountRecord& record = data.counts[i];
        inputs.lengths.push_back(record.length);
        inputs.fractions.push_back(record.fraction_tested);
        inputs.found_before.push_back(found);
        found += record.failures[0];
    }
    inputs.prior_failures = find_prior_failures(data.counts, range);
}

void set_weighting(ModelInputs& inputs, const workspace::ModelOptions& options,
                   double last_given_alpha) {
    switch (options.weighting) {
    case PoissonWeighting::schick_wolverton:
        inputs.gpn_weighting = models::GpnWeighting::schick_wolverton;
        inputs.gpn_alpha = 2;
        break;
    case PoissonWeighting::alpha_entered:
        inputs.gpn_weighting = models::GpnWeighting::given_alpha;
        inputs.gpn_alpha = options.alpha;
        break;
    case PoissonWeighting::alpha_estimated:
        inputs.gpn_weighting = models::GpnWeighting::estimated_alpha;
        inputs.gpn_alpha = last_given_alpha;
        break;
    }
}

models::SdwOptions sdw_options(const workspace::WorkspaceState& state) {
    if (state.options.treatment == SchneidewindTreatment::all_intervals) {
        return {};
    }
    const bool ignores = state.options.treatment == SchneidewindTreatment::from_s;
    // Counted from 1 within the range: starting interval 8 in a range from 5 becomes 4. One that
    // lies before the range becomes 0, since a negative number would turn huge as a `size_t`.
    const int start = state.options.starting_interval - state.range.first + 1;
    return {.treatment =
                ignores ? models::SdwTreatment::ignore_early : models::SdwTreatment::combine_early,
            .start = static_cast<std::size_t>(std::max(0, start))};
}

} // namespace

ModelInputs build_model_inputs(const workspace::FailureData& data,
                               const workspace::WorkspaceState& state, double last_given_alpha) {
    ModelInputs inputs{.modelled = copy_modelled_data(data, state)};
    const RunSnapshot& snapshot = inputs.snapshot();
    for (std::size_t i = 0; i < snapshot.range_size(); ++i) {
        inputs.values.push_back(inputs.modelled.data[i].value);
    }
    if (!snapshot.is_times()) {
        add_count_series(inputs, data, state.range);
    }
    // For counts this sums the lengths, so it has to follow `add_count_series`.
    inputs.ends = models::running_sums(snapshot.is_times() ? inputs.values : inputs.lengths);

    inputs.method = snapshot.is_maximum_likelihood()
                        ? models::ModelEstimationMethod::maximum_likelihood
                        : models::ModelEstimationMethod::least_squares;
    inputs.lv_form = state.options.phi_form == workspace::PhiForm::linear
                         ? models::LvForm::linear
                         : models::LvForm::quadratic;
    set_weighting(inputs, state.options, last_given_alpha);
    inputs.sdw_options = sdw_options(state);
    return inputs;
}

} // namespace execution
