// The Generalized Poisson model (Schafer, Alter, Angus and Emoto 1979): the count of a period of
// length x is Poisson with mean phi (N - M) w(x), where M of the N faults were corrected before it.
#pragma once

#include "models/applicability.h"
#include "models/numerics/matrix.h"
#include "models/numerics/trust_region.h"

namespace models {

// The weighting function w(x).
enum class GpnWeighting {
    schick_wolverton = 1, // x^2 / 2
    given_alpha = 2,      // x^alpha
    estimated_alpha = 3,  // x^alpha, always by maximum likelihood
};

// Three series of one length, an element for each test period.
struct GpnData {
    Series counts;
    Series lengths;
    Series corrected; // M: all the faults corrected before the period

    [[nodiscard]] GpnData first(std::size_t periods) const;
};

struct GpnOptions {
    ModelEstimationMethod method = ModelEstimationMethod::maximum_likelihood;
    GpnWeighting weighting = GpnWeighting::schick_wolverton;
    double alpha = 0;       // the given exponent, or where the search for it starts
    double start_total = 0; // estimated alpha only: where the search for N starts
    int max_iterations = 0; // estimated alpha only
};

// Bounds come with maximum likelihood and a fixed weighting only. With `trust_region_failed` and
// `too_few_faults` there are N and alpha, but no phi; with `not_appropriate` nothing.
struct GpnEstimate {
    ResultFlag flag = ResultFlag::success;
    GpnWeighting weighting = GpnWeighting::schick_wolverton;
    Bounded phi{};
    Bounded total_faults{};     // N
    Bounded remaining_faults{}; // at the start of the last period
    double alpha = 0;           // the exponent of w: 2, the given one or the estimate
    int iterations = 0;         // of the search, or the trials that it took to bracket N
};

// With alpha estimated, counts that show no growth have no finite maximum, and give
// `not_appropriate`. N and alpha are searched from the caller's start, then from alphas spread
// over alpha's range, each with the best N for it, and along the face of the fewest faults; the
// lowest end is kept, and the iterations of every search are counted.
GpnEstimate gpn_estimate(const GpnOptions& options, const GpnData& data);

// w(length) under the estimate's weighting.
double gpn_weight(const GpnEstimate& estimate, double length);

// The failures expected in one further period, after `corrected_last` more corrections.
double gpn_predict_period(const GpnEstimate& estimate, const GpnData& data, double length,
                          double corrected_last);

// The same with its 95% bounds.
Bounded gpn_predict_bounded(const GpnEstimate& estimate, const GpnData& data, double length,
                            double corrected_last);

std::vector<double> gpn_predict_fitted(const GpnEstimate& estimate, const GpnData& data);

// Judges the estimate from the first `fitted` periods by the one after them.
Forecast gpn_forecast(const GpnEstimate& estimate, const GpnData& data, std::size_t fitted);

// Fits each prefix by maximum likelihood with the given `alpha`.
Forecasts gpn_applicability_run(const GpnData& data, PrefixRange range, double alpha);

// The equation in N under a fixed weighting; `weights` stand for the data's lengths.
double gpn_estimate_aux(double total_faults, ModelEstimationMethod method, const GpnData& data,
                        Series weights);

// What its roots are judged by: -ln L, less a constant, or the least sum of squares, with phi at
// its best for N.
double gpn_objective(double total_faults, ModelEstimationMethod method, const GpnData& data,
                     Series weights);

// -ln of the likelihood at (N, alpha) with the best phi, and its derivatives. The Hessian is made
// positive definite.
double gpn_log_likelihood(const GpnData& data, const Vector& parameters);
Vector gpn_gradient(const GpnData& data, const Vector& parameters);
Matrix gpn_hessian(const GpnData& data, const Vector& parameters);

// Minimises it over (N, alpha) within the bounds: the lowest end of the searches from each start
// and, where the lengths differ, along the face of the fewest faults.
TrustRegionResult gpn_trust_region_fit(const GpnData& data, const Box& bounds,
                                       std::span<const Vector> starts, int max_iterations);

} // namespace models
