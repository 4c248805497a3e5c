// What a run stores for one model or combination. No stored value is a NaN or a true infinity.
#pragma once

#include "execution/run_snapshot.h"
#include "execution/stored_values.h"
#include "models/goodness_of_fit.h"

#include <array>
#include <vector>

namespace execution {

// A model's first, second and third parameter; `missing` where it has none.
using ModelParameterTriple = std::array<float, 3>;

inline constexpr ModelParameterTriple no_parameters{missing, missing, missing};

struct ModelResultRecord {
    int point = 0; // `ModelledData::point_number`

    // Steps only: what the fit up to this point expects, with its 95% bounds. For times it is the
    // time to the next failure, for counts the failures of this interval.
    float lower = 0;
    float most_likely = 0;
    float upper = 0;

    float prediction = 0; // the final fit's value for this point; `missing` if that fit failed
    float u = 0;          // times in the range: the final fit's distribution function there
    models::ResultFlag estimation_flag = models::ResultFlag::success; // steps only
};

// The final fit at the end of a point, that is at its `elapsed_times`. Any of the three can be
// `missing`, where the model's formula has no value.
struct ModelCurveRecord {
    float intensity = 0;           // failures per unit of time
    float cumulative_failures = 0; // expected since the start of the range
    float reliability = 0;         // of no failure during the next reliability interval
};

// How the fit up to an evaluated point did on the observation after it. Maximum likelihood only;
// counts have the likelihood alone.
struct EvaluationRecord {
    float running_likelihood = 0; // -ln of the prequential likelihood so far
    float u = 0;                  // in time order
    float u_plot = 0;             // the u values of all evaluated points, ascending
    float y = 0;                  // the y-plot, which ascends to 1
};

// Error codes other than these are the `models::ResultFlag` that ended an evaluation.
namespace error_code {
inline constexpr int none = 0;
inline constexpr int step_failed = 1; // also of a combination with a failed component
inline constexpr int least_squares_step_failed = 10;
} // namespace error_code

enum class ChiSquareResult { fit_failed = -1, valid = 0, short_last_cell = 1, not_computed = 2 };

// The 5% Kolmogorov test of a distance.
enum class KolmogorovResult {
    fit_failed = -1,
    not_tested = 0,
    significant = 1,
    not_significant = 2
};

struct ModelStatusRecord {
    bool evaluate = true; // no estimation step has failed
    int error_code = error_code::none;
    bool evaluation_skipped = false; // the model's options exclude an evaluation
    int fits = 0;                    // made by a model's evaluation, a failing one included

    float final_likelihood = 0; // -ln of the prequential likelihood
    float bias_distance = 0;    // the Kolmogorov distance of the u-plot
    KolmogorovResult biased = KolmogorovResult::not_tested;
    float trend_distance = 0; // that of the y-plot
    KolmogorovResult trend = KolmogorovResult::not_tested;
    float noise = 0; // can be `infinite`

    // The Kolmogorov distance for times, chi-square for counts; `infinite` if unavailable.
    float goodness_of_fit = 0;
    KolmogorovResult ks_fit_flag = KolmogorovResult::not_tested; // times
    ChiSquareResult chi_square_flag = ChiSquareResult::valid;    // counts
    int degrees_of_freedom = 0; // counts; 0 when the statistic is unavailable

    // Whether all that a combination reads is there. It has no use for its components' y-plots.
    bool can_be_combined() const {
        return error_code == error_code::none ||
               error_code == static_cast<int>(models::ResultFlag::u_reached_one);
    }
};

// Each vector has one record for each of the `RunSnapshot::points()`, whatever went wrong in the
// run. Records that nothing wrote are zero.
struct ResultBlocks {
    std::vector<ModelParameterTriple> estimates{}; // steps of atomic models only, as are
    std::vector<ModelParameterTriple> lower_bounds{};
    std::vector<ModelParameterTriple> upper_bounds{};
    std::vector<ModelResultRecord> results{};
    std::vector<ModelCurveRecord> curves{};
    std::vector<EvaluationRecord> evaluations{};
    ModelStatusRecord status{};
};

// Blocks that hold nothing but the numbers of the points.
ResultBlocks allocate_model_buffers(const ModelledData& modelled);

// Marks the predictions and curves as missing, and the goodness of fit as unavailable.
void store_failed_fit(ResultBlocks& blocks);

KolmogorovResult kolmogorov_result(std::size_t size, double distance);

// The goodness of fit of `size` times, and that of counts.
void store_kolmogorov_fit(ModelStatusRecord& status, std::size_t size, double distance);
void store_chi_square_fit(ModelStatusRecord& status, const models::ChiSquare& test);

} // namespace execution
