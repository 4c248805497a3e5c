// The range's data and the run's settings, in the terms of the model library.
#pragma once

#include "execution/drivers/prior_failures.h"
#include "execution/run_snapshot.h"
#include "models/counts/generalized_poisson.h"
#include "models/counts/schneidewind.h"
#include "models/times/littlewood_verrall.h"

namespace execution {

// Each series has an element for every point of the range.
struct ModelInputs {
    ModelledData modelled{};

    std::vector<double> values{}; // the times between failures, or the counts
    std::vector<double> ends{};   // the time of each failure, or the end of each interval

    std::vector<double> lengths{}; // this and the next three for counts only
    std::vector<double> fractions{};
    std::vector<double> found_before{}; // in all earlier intervals
    PriorFailures prior_failures{};

    models::ModelEstimationMethod method{};
    models::LvForm lv_form{};
    models::GpnWeighting gpn_weighting{};
    double gpn_alpha = 0; // the weighting's exponent, or where the search for it starts
    models::SdwOptions sdw_options{};

    const RunSnapshot& snapshot() const { return modelled.snapshot; }
    double prediction_length() const { return snapshot().prediction_interval_length; }
    models::Series first_values(std::size_t n) const { return models::Series(values).first(n); }
};

// The state's range must be valid. A search for alpha is to start at `last_given_alpha`.
ModelInputs build_model_inputs(const workspace::FailureData& data,
                               const workspace::WorkspaceState& state, double last_given_alpha);

} // namespace execution
