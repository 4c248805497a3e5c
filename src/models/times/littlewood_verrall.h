// The Littlewood-Verrall model (1973): the i-th time between failures is exponential with a rate
// that is itself gamma distributed, with shape alpha and scale psi(i) = beta0 + beta1 i^form. The
// time then has the density alpha psi^alpha / (x + psi)^(alpha + 1) and the mean psi / (alpha - 1).
#pragma once

#include "models/applicability.h"
#include "models/goodness_of_fit.h"
#include "models/numerics/matrix.h"

namespace models {

enum class LvForm { linear = 1, quadratic = 2 };

// Where the maximum-likelihood search starts. Values are clamped into the bounds of the fit.
struct LvStart {
    double beta0 = 0;
    double beta1 = 0;
};

// Filled in whatever the flag, but for `not_appropriate`. Here `too_few_faults` means that
// beta0 + beta1 < 0: a negative mean time to the first failure.
struct LvEstimate {
    ResultFlag flag = ResultFlag::success;
    LvForm form = LvForm::linear;
    double alpha = 0;
    double beta0 = 0;
    double beta1 = 0;
    int iterations = 0;   // maximum likelihood only
    double objective = 0; // -ln of the likelihood, or the sum of squares
};

// The maximum-likelihood fit. alpha lies in [1e-10, 1e10], and beta0 and beta1, which are times,
// in that range times the mean of the times: so the same data in any unit give the same fit. The
// box is searched from the caller's start and from the three of `lv_best_estimate`, along each face
// that a search ends on, at the corner (see `lv_is_at_corner`), and, where the best of those lies
// on a face of a beta, did not converge, or may have missed a maximum at the scale of tiny times,
// and wherever the times are few, from the lowest points of a survey of the box; from an end on a
// face moved off it, and from a point towards the exponential limit moved down its ridge. The
// lowest -ln L is kept, the first of those equal within rounding, so that a start that finds the
// maximum keeps its fit. Where the corner is the lowest, the likelihood has no maximum within the
// bounds: `not_appropriate`. Nor is there one where a time is 0, from any start: `not_appropriate`
// without a search.
LvEstimate lv_estimate(Series times, LvForm form, LvStart start, int max_iterations);

// For callers that leave the start to the library: the same search from `lv_regression_start` and
// the two faces of the bounds, (mean time, 0) and (0, mean time / mean of i^form), keeping the
// lowest of the ends that are equal within rounding.
LvEstimate lv_best_estimate(Series times, LvForm form, int max_iterations);

// Whether a fit ended with both beta0 and beta1 on their lower bounds. Where that corner is the
// best point of the bounds, as where a time lies below the least psi that they allow, the
// likelihood rises on beyond it: it is no maximum. A real one may lie close to the corner, with
// beta0 + beta1 a tiny part of the mean time, where the first times are tiny against it.
bool lv_is_at_corner(const LvEstimate& estimate, Series times);

// The regression of the times on i^form, with alpha = 2 so that the mean is psi itself.
LvEstimate lv_estimate_least_squares(Series times, LvForm form);

// The regression alone: only the flag, the form, beta0 and beta1 are set.
LvEstimate lv_estimate_regression(Series times, LvForm form);

// The usual start: the regression, but beta0 = 2 form beta1 where it came out below beta1.
LvStart lv_regression_start(Series times, LvForm form);

// The mean time before the failure that follows the first `observed`; `infinity` if alpha <= 1.
// A least-squares line that falls can make it negative.
double lv_predict_mtbnf(const LvEstimate& estimate, std::size_t observed);

// The fitted values are those means.
FittedTimes lv_predict_fitted(const LvEstimate& estimate, Series times);

// Judges the estimate from the first `fitted` times by the one after them.
Forecast lv_forecast(const LvEstimate& estimate, Series times, std::size_t fitted);

// Fits each prefix by `lv_best_estimate`.
Forecasts lv_applicability_run(Series times, PrefixRange range, LvForm form, int max_iterations);

// -ln of the likelihood at (alpha, beta0, beta1), and its derivatives. The Hessian is made
// positive definite.
double lv_log_likelihood(Series times, LvForm form, const Vector& parameters);
Vector lv_gradient(Series times, LvForm form, const Vector& parameters);
Matrix lv_hessian(Series times, LvForm form, const Vector& parameters);

} // namespace models
