#include "models/counts/generalized_poisson.h"

#include "models/numerics/box_search.h"
#include "models/numerics/eigenvalues.h"
#include "models/numerics/root_search.h"
#include "models/numerics/special_functions.h"
#include "models/numerics/zero_finder.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

constexpr std::size_t parameter_count = 2;
constexpr double most = 1e10;

// Unless some fault was corrected along the way, the data cannot tell N from phi.
bool is_valid(const GpnData& data) {
    const std::size_t periods = data.counts.size();
    return data.lengths.size() == periods && data.corrected.size() == periods &&
           can_be_fitted(data.counts) && can_be_fitted(data.lengths) &&
           can_be_fitted(data.corrected) && std::ranges::is_sorted(data.corrected) &&
           data.corrected.front() < data.corrected.back();
}

double least_total(const GpnData& data) {
    return data.corrected.back() + 0.001F;
}

std::vector<double> weights_of(const GpnEstimate& estimate, const GpnData& data) {
    std::vector<double> weights;
    for (const double length : data.lengths) {
        weights.push_back(gpn_weight(estimate, length));
    }
    return weights;
}

// Sums over the periods of the count f, the weight w and the faults remaining d.
struct Sums {
    double f = 0;
    double w = 0;
    double w_d = 0;
    double w_per_d = 0;
    double f_per_d = 0;
    double f_w = 0;
    double f_w_d = 0;
    double w2_d = 0;
    double w2_d2 = 0;
};

// Those that maximum likelihood's equation and -ln L need, which are most of the work of a fit.
struct LikelihoodSums {
    double f = 0;
    double w = 0;
    double w_d = 0;
    double f_per_d = 0;
};

LikelihoodSums likelihood_sums_at(double total_faults, const GpnData& data, Series weights) {
    LikelihoodSums sums;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double d = total_faults - data.corrected[i];
        sums.f += data.counts[i];
        sums.w += weights[i];
        sums.w_d += weights[i] * d;
        sums.f_per_d += data.counts[i] / d;
    }
    return sums;
}

// Those that least squares' equation and sum of squares need.
struct LeastSquaresSums {
    double f_w = 0;
    double f_w_d = 0;
    double w2_d = 0;
    double w2_d2 = 0;
};

LeastSquaresSums least_squares_sums_at(double total_faults, const GpnData& data, Series weights) {
    LeastSquaresSums sums;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double f = data.counts[i];
        const double w = weights[i];
        const double d = total_faults - data.corrected[i];
        sums.f_w += f * w;
        sums.f_w_d += f * w * d;
        sums.w2_d += w * w * d;
        sums.w2_d2 += w * w * d * d;
    }
    return sums;
}

Sums sums_at(double total_faults, const GpnData& data, Series weights) {
    const LikelihoodSums likelihood = likelihood_sums_at(total_faults, data, weights);
    const LeastSquaresSums squares = least_squares_sums_at(total_faults, data, weights);
    Sums sums{.f = likelihood.f,
              .w = likelihood.w,
              .w_d = likelihood.w_d,
              .f_per_d = likelihood.f_per_d,
              .f_w = squares.f_w,
              .f_w_d = squares.f_w_d,
              .w2_d = squares.w2_d,
              .w2_d2 = squares.w2_d2};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sums.w_per_d += weights[i] / (total_faults - data.corrected[i]);
    }
    return sums;
}

// The inverse of Fisher's information on phi and N.
struct Covariance {
    double phi = 0;
    double total = 0;
    double mixed = 0;
};

Covariance covariance(const Sums& sums, double phi) {
    const double determinant = sums.f * sums.w_per_d / phi - sums.w * sums.w;
    return {.phi = phi * sums.w_per_d / determinant,
            .total = sums.f / (phi * phi * determinant),
            .mixed = -sums.w / determinant};
}

// With phi = F / Z at its best, where F = sum f and Z = sum d w,
// -ln L = F + F ln(Z / F) - sum f ln(d w).
//
// The unit of length cancels in this, so the first length is taken as the unit. Equal lengths say
// nothing about alpha; its derivatives are then exactly 0, not rounding noise for it to follow.
Expansion likelihood(const GpnData& data, Series log_lengths, const Vector& parameters) {
    const double total_faults = parameters[0];
    const double alpha = parameters[1];
    Expansion z;
    Expansion result;
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        const double f = data.counts[i];
        const double d = total_faults - data.corrected[i];
        const double log_length = log_lengths[i];
        const double w = std::exp(alpha * log_length);
        z.value += d * w;
        z.gradient[0] += w;
        z.gradient[1] += d * w * log_length;
        z.hessian[0][1] += w * log_length;
        z.hessian[1][1] += d * w * log_length * log_length;

        result.value -= f * (std::log(d) + alpha * log_length);
        result.gradient[0] -= f / d;
        result.gradient[1] -= f * log_length;
        result.hessian[0][0] += f / (d * d);
    }
    z.hessian[1][0] = z.hessian[0][1];

    const double failures = sum(data.counts);
    const double phi = failures / z.value;
    result.value += failures * (1 - std::log(phi));
    for (std::size_t i = 0; i < parameter_count; ++i) {
        result.gradient[i] += phi * z.gradient[i];
        for (std::size_t j = 0; j < parameter_count; ++j) {
            result.hessian[i][j] +=
                phi * (z.hessian[i][j] - z.gradient[i] * z.gradient[j] / z.value);
        }
    }
    return result;
}

// ln of each length in units of the first.
std::vector<double> log_lengths_of(const GpnData& data) {
    std::vector<double> logs;
    for (const double length : data.lengths) {
        logs.push_back(std::log(length / data.lengths[0]));
    }
    return logs;
}

// Keeps every weight between e^-10 and e^10, with the lengths in units of the first as in the
// likelihood, so that the range of alpha does not move with the unit of time. Where every length
// is the same, alpha changes nothing in the likelihood, and the bound keeps the weights themselves
// in that range, so that phi stays finite.
double greatest_alpha(Series lengths) {
    const auto bound_by = [](double length) {
        return length == 1 ? most : std::min(most, std::abs(10 / std::log(length)));
    };
    double greatest = most;
    for (const double length : lengths) {
        if (length != lengths[0]) {
            greatest = std::min(greatest, bound_by(length / lengths[0]));
        }
    }
    return greatest == most ? bound_by(lengths[0]) : greatest;
}

// Where the slope of `at`, negative at 0 and positive at `most_alpha`, passes through 0.
template <typename CurveAt>
double zero_of_slope(const CurveAt& at, double most_alpha) {
    ZeroSearch search{.previous = {0, at(0).slope}, .best = {most_alpha, at(most_alpha).slope}};
    while (!zero_finder_step(search)) {
        search.best.f = at(search.best.x).slope;
    }
    return search.best.x;
}

// -ln L where N has grown without bound, with phi N = lambda held at its best.
//
// With d = N - M, ln Z - ln N -> ln sum w and sum f ln d - F ln N -> 0, so that, with the lengths
// x in units of the first as in the fit,
//
//     -ln L -> F + F ln(sum w / F) - alpha sum f ln x:
//
// the Poisson counts of mean lambda w, without growth, at lambda = F / sum w. As a function of
// alpha this is convex (F ln sum w is a log-sum-exp), and its slope F mean_w(ln x) - sum f ln x
// rises; the best alpha in [0, most] is where the slope is 0, or the end that it does not reach.
double unbounded_limit(const GpnData& data, double most_alpha) {
    const double failures = sum(data.counts);
    const auto at = [&](double alpha) {
        double weights = 0;
        double counted = 0;
        double weighted = 0;
        for (std::size_t i = 0; i < data.counts.size(); ++i) {
            const double log_length = std::log(data.lengths[i] / data.lengths[0]);
            const double w = std::exp(alpha * log_length);
            weights += w;
            weighted += w * log_length;
            counted += data.counts[i] * log_length;
        }
        return Curve{failures * (1 + std::log(weights / failures)) - alpha * counted,
                     failures * weighted / weights - counted};
    };
    double alpha = 0;
    if (at(0).slope < 0) {
        alpha = at(most_alpha).slope <= 0 ? most_alpha : zero_of_slope(at, most_alpha);
    }
    return at(alpha).value;
}

// The best N for a given alpha, as with a fixed weighting, if the equation has a root within a
// wide bracket.
std::optional<double> best_total_at(double alpha, const GpnData& data) {
    std::vector<double> weights;
    for (const double length : data.lengths) {
        weights.push_back(std::exp(alpha * std::log(length / data.lengths[0])));
    }
    constexpr auto method = ModelEstimationMethod::maximum_likelihood;
    const auto root =
        find_root([&](double total) { return gpn_estimate_aux(total, method, data, weights); },
                  [&](double total) { return gpn_objective(total, method, data, weights); },
                  widening(least_total(data), 2 * least_total(data), 16));
    return root.found() ? std::optional(root.root.x) : std::nullopt;
}

bool alpha_matters(Series lengths) {
    return std::ranges::any_of(lengths, [&](double length) { return length != lengths[0]; });
}

// The face alpha = 0, and the other, can hold minima of their own, and a search from a start far
// from the data can end on a face, or at the limit of an unbounded total, while the maximum lies
// elsewhere. So the caller's start is followed by alphas spread evenly over the range, where the
// weights span equal shares of e^-10 to e^10, each with the best N for it, or the fewest faults
// where no N within the bracket is best.
constexpr int further_starts = 8;

std::vector<Vector> starts_for(const GpnOptions& options, const GpnData& data, const Box& bounds) {
    std::vector<Vector> starts{{options.start_total, options.alpha}};
    if (!alpha_matters(data.lengths)) {
        return starts;
    }
    for (int k = 0; k <= further_starts; ++k) {
        const double alpha = bounds.upper[1] * k / further_starts;
        starts.push_back({best_total_at(alpha, data).value_or(least_total(data)), alpha});
    }
    return starts;
}

// The maximum often lies on the face of the fewest faults, where a search need not end. Where
// every length is the same, alpha changes nothing, and -ln L has one turning point in N at most,
// which a search finds, or else it ends on that face and searches it; alpha then stays where it
// started, as the predictions for periods of other lengths need.
std::vector<Face> faces_to_search(const GpnData& data) {
    if (!alpha_matters(data.lengths)) {
        return {};
    }
    return {face_of(0, FaceSide::lower)};
}

// The best point of the box. Where that is no better than the limit of an unbounded total, the
// data have no maximum, whether or not the search that ended there converged.
GpnEstimate find_total_and_alpha(const GpnOptions& options, const GpnData& data) {
    if (!all_positive(data.lengths) || least_total(data) > most) {
        return {.flag = ResultFlag::not_appropriate, .weighting = options.weighting};
    }
    const Box bounds{.lower = {least_total(data), 0},
                     .upper = {most, greatest_alpha(data.lengths)}};
    const TrustRegionResult best = gpn_trust_region_fit(
        data, bounds, starts_for(options, data, bounds), options.max_iterations);
    if (!beats_unbounded_total(best.value, unbounded_limit(data, bounds.upper[1]))) {
        return {.flag = ResultFlag::not_appropriate,
                .weighting = options.weighting,
                .iterations = best.iterations};
    }
    return {.flag = best.flag,
            .weighting = options.weighting,
            .total_faults = {best.point[0]},
            .alpha = best.point[1],
            .iterations = best.iterations};
}

// A period of no weight has a mean of 0, and cannot have failures.
bool can_hold_counts(Series counts, Series weights) {
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (weights[i] == 0 && counts[i] > 0) {
            return false;
        }
    }
    return true;
}

GpnEstimate find_total(const GpnOptions& options, const GpnData& data) {
    GpnEstimate estimate{
        .weighting = options.weighting,
        .alpha = options.weighting == GpnWeighting::schick_wolverton ? 2 : options.alpha};
    const std::vector<double> weights = weights_of(estimate, data);
    if (!can_hold_counts(data.counts, weights)) {
        return {.flag = ResultFlag::not_appropriate, .weighting = options.weighting};
    }
    const Brackets brackets = widening(least_total(data), 2 * least_total(data), 2);
    const auto root = find_root(
        [&](double total) { return gpn_estimate_aux(total, options.method, data, weights); },
        [&](double total) { return gpn_objective(total, options.method, data, weights); },
        brackets);
    if (!root.found()) {
        return {.flag = ResultFlag::not_appropriate,
                .weighting = options.weighting,
                .iterations = static_cast<int>(brackets.trials.size())};
    }
    estimate.total_faults.value = root.root.x;
    estimate.iterations = root.root.trials;
    return estimate;
}

// Fisher's information holds the squares of the weights and of phi, which leave the range of
// doubles where the lengths are far from 1, as x^1.5 at 1e155. It is taken with the weights in a
// unit of a power of two near the largest, and phi in its inverse: a power of two changes no digit.
struct WeightUnit {
    int exponent = 0; // the unit is 2^exponent

    [[nodiscard]] double weight(double weight) const { return std::ldexp(weight, -exponent); }
    [[nodiscard]] double phi(double phi) const { return std::ldexp(phi, exponent); }
    [[nodiscard]] Bounded phi_back(const Bounded& phi) const {
        return {std::ldexp(phi.value, -exponent), std::ldexp(phi.lower, -exponent),
                std::ldexp(phi.upper, -exponent)};
    }
};

WeightUnit unit_of(Series weights) {
    return {std::ilogb(std::ranges::max(weights))};
}

// Adds what follows from N and alpha.
void complete(GpnEstimate& estimate, ModelEstimationMethod method, const GpnData& data) {
    const double total = estimate.total_faults.value;
    const double corrected = data.corrected.back();
    const std::vector<double> weights = weights_of(estimate, data);
    const Sums sums = sums_at(total, data, weights);
    estimate.phi.value = sums.f / sums.w_d;
    estimate.remaining_faults.value = total - corrected;
    if (estimate.weighting == GpnWeighting::estimated_alpha) {
        return;
    }
    if (method == ModelEstimationMethod::least_squares) {
        estimate.phi.value = sums.f_w / sums.w2_d;
        return;
    }
    const WeightUnit unit = unit_of(weights);
    const double phi = unit.phi(estimate.phi.value);
    const Covariance variances =
        covariance(sums_at(total, data, in_power_of_two_unit(weights, unit.exponent)), phi);
    estimate.phi = unit.phi_back(with_bounds(phi, variances.phi));
    estimate.total_faults = with_bounds(total, variances.total, corrected);
    estimate.remaining_faults = with_bounds(total - corrected, variances.total);
}

double remaining_after(const GpnEstimate& estimate, const GpnData& data, double corrected_last) {
    return estimate.total_faults.value - (data.corrected.back() + corrected_last);
}

} // namespace

GpnData GpnData::first(std::size_t periods) const {
    return {counts.first(periods), lengths.first(periods), corrected.first(periods)};
}

GpnEstimate gpn_estimate(const GpnOptions& options, const GpnData& data) {
    const GpnEstimate refusal{.flag = ResultFlag::not_appropriate, .weighting = options.weighting};
    if (!is_valid(data)) {
        return refusal;
    }
    GpnEstimate estimate = options.weighting == GpnWeighting::estimated_alpha
                               ? find_total_and_alpha(options, data)
                               : find_total(options, data);
    if (estimate.flag != ResultFlag::success && estimate.flag != ResultFlag::iteration_limit) {
        return estimate;
    }
    if (estimate.total_faults.value < sum(data.counts)) {
        estimate.flag = ResultFlag::too_few_faults;
        return estimate;
    }
    complete(estimate, options.method, data);
    // Some failures were counted, so the mean phi (N - M) w is above 0 somewhere. A phi of 0 says
    // that x^alpha has overflowed, where an estimated alpha is large and the lengths are long.
    const bool defined =
        estimate.phi.value > 0 &&
        all_finite({estimate.phi.value, estimate.phi.upper, estimate.total_faults.upper});
    return defined ? estimate : refusal;
}

double gpn_weight(const GpnEstimate& estimate, double length) {
    return estimate.weighting == GpnWeighting::schick_wolverton ? length * length / 2
                                                                : std::pow(length, estimate.alpha);
}

double gpn_predict_period(const GpnEstimate& estimate, const GpnData& data, double length,
                          double corrected_last) {
    return remaining_after(estimate, data, corrected_last) * estimate.phi.value *
           gpn_weight(estimate, length);
}

Bounded gpn_predict_bounded(const GpnEstimate& estimate, const GpnData& data, double length,
                            double corrected_last) {
    const std::vector<double> weights = weights_of(estimate, data);
    const WeightUnit unit = unit_of(weights);
    const double phi = unit.phi(estimate.phi.value);
    const Covariance variances = covariance(
        sums_at(estimate.total_faults.value, data, in_power_of_two_unit(weights, unit.exponent)),
        phi);

    // The prediction is w phi d; these are its derivatives by phi and by N.
    const double weight = unit.weight(gpn_weight(estimate, length));
    const double by_phi = weight * remaining_after(estimate, data, corrected_last);
    const double by_total = weight * phi;
    return with_bounds(by_phi * phi, by_phi * by_phi * variances.phi +
                                         by_total * by_total * variances.total +
                                         2 * by_phi * by_total * variances.mixed);
}

std::vector<double> gpn_predict_fitted(const GpnEstimate& estimate, const GpnData& data) {
    std::vector<double> fitted = weights_of(estimate, data);
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        fitted[i] *= estimate.phi.value * (estimate.total_faults.value - data.corrected[i]);
    }
    return fitted;
}

Forecast gpn_forecast(const GpnEstimate& estimate, const GpnData& data, std::size_t fitted) {
    return judge_next(estimate.flag, data.counts, fitted, [&](double count) {
        const double length = data.lengths[fitted];
        if (length < 0) {
            return Forecast{.flag = ResultFlag::not_appropriate};
        }
        // The faults are taken as they stood when the last period of the fit began.
        const double mean = gpn_predict_period(estimate, data.first(fitted), length, 0);
        return Forecast{.accuracy = poisson_surprise(mean, count)};
    });
}

Forecasts gpn_applicability_run(const GpnData& data, PrefixRange range, double alpha) {
    const GpnOptions options{.weighting = GpnWeighting::given_alpha, .alpha = alpha};
    return forecast_prefixes(range, data.counts.size(), [&](std::size_t fitted) {
        return gpn_forecast(gpn_estimate(options, data.first(fitted)), data, fitted);
    });
}

double gpn_estimate_aux(double total_faults, ModelEstimationMethod method, const GpnData& data,
                        Series weights) {
    if (method == ModelEstimationMethod::maximum_likelihood) {
        const LikelihoodSums sums = likelihood_sums_at(total_faults, data, weights);
        return sums.w_d * sums.f_per_d - sums.f * sums.w;
    }
    const LeastSquaresSums sums = least_squares_sums_at(total_faults, data, weights);
    return sums.f_w_d * sums.w2_d - sums.f_w * sums.w2_d2;
}

double gpn_objective(double total_faults, ModelEstimationMethod method, const GpnData& data,
                     Series weights) {
    if (method == ModelEstimationMethod::maximum_likelihood) {
        // With phi = F / sum w d at its best, -ln L = F ln(sum w d) - sum f ln d, plus
        // F - F ln F - sum f ln w.
        const LikelihoodSums sums = likelihood_sums_at(total_faults, data, weights);
        double value = sums.f * std::log(sums.w_d);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (data.counts[i] != 0) {
                value -= data.counts[i] * std::log(total_faults - data.corrected[i]);
            }
        }
        return value;
    }
    const LeastSquaresSums sums = least_squares_sums_at(total_faults, data, weights);
    const double phi = sums.f_w_d / sums.w2_d2;
    double squares = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double error = data.counts[i] - phi * (total_faults - data.corrected[i]) * weights[i];
        squares += error * error;
    }
    return squares;
}

double gpn_log_likelihood(const GpnData& data, const Vector& parameters) {
    return likelihood(data, log_lengths_of(data), parameters).value;
}

Vector gpn_gradient(const GpnData& data, const Vector& parameters) {
    return likelihood(data, log_lengths_of(data), parameters).gradient;
}

Matrix gpn_hessian(const GpnData& data, const Vector& parameters) {
    return positive_definite(likelihood(data, log_lengths_of(data), parameters).hessian,
                             parameter_count);
}

TrustRegionResult gpn_trust_region_fit(const GpnData& data, const Box& bounds,
                                       std::span<const Vector> starts, int max_iterations) {
    // The search runs in ln N and alpha, so that counts without growth lead it towards N's bound in
    // strides, not creeping.
    const auto to_search = [](Vector point) {
        point[0] = std::log(point[0]);
        return point;
    };
    const auto from_search = [](Vector z) {
        z[0] = std::exp(z[0]);
        return z;
    };
    const std::vector<double> log_lengths = log_lengths_of(data);
    const auto objective = [&](const Vector& z) {
        const double total_faults = std::exp(z[0]);
        return in_coordinates(likelihood(data, log_lengths, from_search(z)), {total_faults, 1, 0},
                              {total_faults, 0, 0});
    };
    // A step in ln N is judged by the share of the faults remaining that it adds or takes away.
    const auto units = [corrected = data.corrected.back()](const Vector& z) {
        return Vector{1 - corrected / std::exp(z[0]), 1, 1};
    };
    BoxSearch search{.problem = {.objective = objective,
                                 .size = parameter_count,
                                 .bounds = {to_search(bounds.lower), to_search(bounds.upper)},
                                 .max_iterations = max_iterations,
                                 .step_tolerance = 1e-4F,
                                 .gradient_tolerance = 1e-8F,
                                 .gain_tolerance = 1e-6, // of -ln L
                                 .units = units,
                                 .convergence = ConvergenceTest::free_parameters},
                     .faces = faces_to_search(data)};
    for (const Vector& start : starts) {
        search.starts.push_back(to_search(clamp_into(bounds, start)));
    }
    TrustRegionResult best = best_in_box(search);
    best.point = from_search(best.point);
    return best;
}

} // namespace models
