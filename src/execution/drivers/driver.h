// A driver fits its model to the first points of the range and says what to store. All that the
// twelve have in common is in `run_atomic_model`.
#pragma once

#include "execution/drivers/model_inputs.h"
#include "execution/result_blocks.h"
#include "models/applicability.h"

namespace execution {

// What the fit of the whole range makes of all the points.
struct FinalFit {
    std::vector<double> predictions{}; // the fitted values, then the future ones
    std::vector<double> u{};           // times: for the range, in time order
    double distance = 0;               // times: Kolmogorov's
    models::ChiSquare chi_square{};    // counts
};

using Parameters = std::array<double, 3>;

// One fit. The functions refer to the inputs, and are called only if it succeeded.
struct Step {
    models::ResultFlag flag = models::ResultFlag::success;
    Parameters estimates{};
    Parameters lower_bounds{missing, missing, missing};
    Parameters upper_bounds{missing, missing, missing};
    models::Bounded most_likely{missing, missing, missing};

    // Called for the last step.
    std::function<FinalFit()> predict{};

    // Judges the fit by the next observation. All passes of the evaluation share these.
    std::function<models::Forecast()> forecast{};

    // Instead of `forecast`, where the evaluation needs the last step's estimate. A model with
    // neither is not evaluated.
    std::function<models::Forecasts(models::PrefixRange)> applicability_run{};
};

// Each fits the first `n` points, at least two.
Step run_geometric(const ModelInputs& inputs, std::size_t n);
Step run_jelinski_moranda(const ModelInputs& inputs, std::size_t n);
Step run_littlewood_verrall(const ModelInputs& inputs, std::size_t n);
Step run_musa_basic(const ModelInputs& inputs, std::size_t n);
Step run_musa_okumoto(const ModelInputs& inputs, std::size_t n);
Step run_nhpp_tbe(const ModelInputs& inputs, std::size_t n);

Step run_brooks_motley_bin(const ModelInputs& inputs, std::size_t n);
Step run_brooks_motley_pois(const ModelInputs& inputs, std::size_t n);
Step run_generalized_poisson(const ModelInputs& inputs, std::size_t n);
Step run_nhpp_intervals(const ModelInputs& inputs, std::size_t n);
Step run_schneidewind(const ModelInputs& inputs, std::size_t n);
Step run_yamada_s_shaped(const ModelInputs& inputs, std::size_t n);

// Completes the fitted values with `next(i)` for each future point i, counted from 1 at the start
// of the range.
void add_predictions(FinalFit& fit, const ModelInputs& inputs,
                     const std::function<double(std::size_t)>& next);

inline models::Bounded without_bounds(double value) {
    return {.value = value, .lower = missing, .upper = missing};
}

} // namespace execution
