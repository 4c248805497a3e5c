#include "models/counts/brooks_motley.h"

#include "models/numerics/box_search.h"
#include "models/numerics/eigenvalues.h"
#include "models/numerics/special_functions.h"
#include "models/numerics/trust_region.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace models {
namespace {

constexpr std::size_t parameter_count = 2;

bool is_valid(const BmData& data) {
    const std::size_t periods = data.counts.size();
    const auto is_count = [](double count) { return std::isfinite(count) && count >= 0; };
    return can_be_fitted(data.counts) && data.lengths.size() == periods &&
           data.fractions.size() == periods && data.prior_faults.size() == periods &&
           can_be_fitted(data.lengths) && all_positive(data.lengths) &&
           all_positive(data.fractions) && std::ranges::all_of(data.prior_faults, is_count);
}

// The smallest N that leaves every period the faults that it found.
double least_total(const BmData& data) {
    double least = 0;
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        least = std::max(least, (data.prior_faults[i] + data.counts[i]) / data.fractions[i]);
    }
    return least;
}

// N from just above the fewest faults that the data allow; q short of certainty.
Box bounds_for(const BmData& data) {
    const double least = least_total(data);
    return {.lower = {least + 0.001F, 1e-10F}, .upper = {1e10, 0.999F}};
}

// The search runs in z = (ln N, ln lambda), where lambda = -ln(1 - q) is the rate at which a
// fault is found, so that its steps are shares of N and of that rate. A unit of time u times
// longer makes lambda u times larger, which only shifts ln lambda. And counts without growth,
// where N q stays about the same as N grows, lie along a straight line in z.
Vector to_search(const Vector& point) {
    return {std::log(point[0]), std::log(-std::log1p(-point[1])), 0};
}

Vector from_search(const Vector& z) {
    return {std::exp(z[0]), -std::expm1(-std::exp(z[1])), 0};
}

// A step in ln N is judged by the share of the faults beyond the fewest possible that it adds or
// takes away: those are what the predictions rest on.
Vector search_units(const Vector& z, double least) {
    return {1 - least / std::exp(z[0]), 1, 1};
}

// With N = e^u and q = 1 - exp(-e^v): dN/du = d2N/du2 = N; dq/dv = (1 - q) lambda and
// d2q/dv2 = (1 - q) lambda (1 - lambda).
Expansion in_search(const Expansion& at, const Vector& z) {
    const double total_faults = std::exp(z[0]);
    const double lambda = std::exp(z[1]);
    const double by_v = std::exp(-lambda) * lambda;
    return in_coordinates(at, {total_faults, by_v, 0}, {total_faults, by_v * (1 - lambda), 0});
}

// The probability q of finding a fault in one unit of testing, and ln(1 - q), which every period
// shares.
struct UnitDetection {
    double q;
    double log_survival;
};

UnitDetection in_one_unit(double q) {
    return {q, std::log1p(-q)};
}

// ln of the probability that a fault survives a period, as a function of q.
Curve log_survival(const UnitDetection& unit, double length) {
    const double slope = -length / (1 - unit.q);
    return {length * unit.log_survival, slope, slope / (1 - unit.q)};
}

// The probability that it is found.
Curve detection(const UnitDetection& unit, double length) {
    const Curve log = log_survival(unit, length);
    const double survival = std::exp(log.value);
    return {-std::expm1(log.value), -survival * log.slope,
            -survival * (log.curvature + log.slope * log.slope)};
}

Curve log_survival(double q, double length) {
    return log_survival(in_one_unit(q), length);
}

Curve detection(double q, double length) {
    return detection(in_one_unit(q), length);
}

Curve logarithm(const Curve& curve) {
    const double slope = curve.slope / curve.value;
    return {std::log(curve.value), slope, curve.curvature / curve.value - slope * slope};
}

Curve scaled(const Curve& curve, double factor) {
    return {factor * curve.value, factor * curve.slope, factor * curve.curvature};
}

// With R faults exposed and F found, a period adds to the log-likelihood
//
//     binomial:  ln(R (R - 1) ... (R - F + 1))  +  F ln p  +  (R - F) ln(1 - p)
//     Poisson:   F ln R                         +  F ln p  +  R (-p)
//
// which either way is choices(R) + found(q) + trials x per_trial(q).
struct PeriodTerms {
    Curve choices;
    Curve found;
    double trials = 0;
    Curve per_trial;
};

Curve choices_of(BmVariant variant, double exposed, double count) {
    if (variant == BmVariant::binomial) {
        return log_falling_factorial(exposed, count);
    }
    return scaled(logarithm({exposed, 1, 0}), count);
}

// What a period's likelihood takes from q and its length alone: the probability p that a fault
// is found, its logarithm, and ln of the probability that a fault survives.
struct Detection {
    double length = NAN;
    Curve p;
    Curve log_p;
    Curve log_survival;
};

Detection detection_over(const UnitDetection& unit, double length) {
    const Curve p = detection(unit, length);
    return {length, p, logarithm(p), log_survival(unit, length)};
}

PeriodTerms period_terms(BmVariant variant, double exposed, double count, const Curve& choices,
                         const Detection& detected) {
    const Curve found = scaled(detected.log_p, count);
    if (variant == BmVariant::binomial) {
        return {choices, found, exposed - count, detected.log_survival};
    }
    return {choices, found, exposed, scaled(detected.p, -1)};
}

// What the evaluations of one fit share. The choices of every period depend on N alone, and are
// kept for the last N asked: all along the face of the fewest faults N stays the same, and the
// falling factorials cost the most time. The detections depend on q and the length alone, and are
// kept for each length once, at the last q asked: most data have only a few lengths.
struct Kept {
    double total_faults = std::numeric_limits<double>::quiet_NaN();
    std::vector<Curve> choices;
    double q = std::numeric_limits<double>::quiet_NaN();
    std::vector<Detection> detections; // one for each length
    std::vector<std::size_t> length_of_period;
};

Kept kept_for(const BmData& data) {
    std::vector<double> lengths;
    std::copy_if(data.lengths.begin(), data.lengths.end(), std::back_inserter(lengths),
                 [](double length) { return !std::isnan(length); });
    std::ranges::sort(lengths);
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    Kept kept;
    for (const double length : lengths) {
        kept.detections.push_back({.length = length});
    }
    // A length that is not a number equals none, not even itself: it gets a detection of its own.
    for (const double length : data.lengths) {
        const auto at = std::lower_bound(lengths.begin(), lengths.end(), length);
        if (at == lengths.end() || *at != length) {
            kept.length_of_period.push_back(kept.detections.size());
            kept.detections.push_back({.length = length});
        } else {
            kept.length_of_period.push_back(static_cast<std::size_t>(at - lengths.begin()));
        }
    }
    return kept;
}

const std::vector<Curve>& choices_at(BmVariant variant, const BmData& data,
                                     const BmParameters& parameters, Kept& kept) {
    if (kept.total_faults != parameters.total_faults) {
        kept.total_faults = parameters.total_faults;
        kept.choices.clear();
        for (std::size_t i = 0; i < data.counts.size(); ++i) {
            const double exposed = data.fractions[i] * parameters.total_faults -
                                   parameters.alpha * data.prior_faults[i];
            kept.choices.push_back(choices_of(variant, exposed, data.counts[i]));
        }
    }
    return kept.choices;
}

const std::vector<Detection>& detections_at(double q, Kept& kept) {
    if (kept.q != q) {
        kept.q = q;
        const UnitDetection unit = in_one_unit(q);
        for (Detection& detected : kept.detections) {
            detected = detection_over(unit, detected.length);
        }
    }
    return kept.detections;
}

Expansion likelihood(BmVariant variant, const BmData& data, const BmParameters& parameters,
                     Kept& kept) {
    const std::vector<Curve>& choices_by_period = choices_at(variant, data, parameters, kept);
    const std::vector<Detection>& detections = detections_at(parameters.q, kept);
    Expansion sums;
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        const double fraction = data.fractions[i];
        const double exposed =
            fraction * parameters.total_faults - parameters.alpha * data.prior_faults[i];
        const auto [choices, found, trials, per_trial] =
            period_terms(variant, exposed, data.counts[i], choices_by_period[i],
                         detections[kept.length_of_period[i]]);

        sums.value -= choices.value + found.value + trials * per_trial.value;
        sums.gradient[0] -= fraction * (choices.slope + per_trial.value);
        sums.gradient[1] -= found.slope + trials * per_trial.slope;
        sums.hessian[0][0] -= fraction * fraction * choices.curvature;
        sums.hessian[0][1] -= fraction * per_trial.slope;
        sums.hessian[1][1] -= found.curvature + trials * per_trial.curvature;
    }
    sums.hessian[1][0] = sums.hessian[0][1];
    return sums;
}

Expansion likelihood(BmVariant variant, const BmData& data, const BmParameters& parameters) {
    Kept none = kept_for(data);
    return likelihood(variant, data, parameters, none);
}

// -ln of the probability of finding `count` of the `exposed` faults: infinite where the count's
// whole part is above theirs, for no more can be found than are there.
double binomial_surprise(double exposed, double count, double q, double length) {
    if (std::floor(count) > std::floor(exposed)) {
        return std::numeric_limits<double>::infinity();
    }
    const double log_choices =
        log_factorial(exposed) - log_factorial(count) - log_factorial(exposed - count);
    const double found = count == 0 ? 0 : count * std::log(detection(q, length).value);
    return -(log_choices + found + (exposed - count) * log_survival(q, length).value);
}

// -ln L where N has grown without bound, with N q = lambda held at its best.
//
// There R = W N - alpha C and p = 1 - (1 - q)^T ~ q T, so R p -> lambda W T and ln R + ln p ->
// ln(lambda W T); the falling factorial tends to F ln R, and (R - F) T ln(1 - q) to -lambda W T.
// Either variant becomes a Poisson count without growth,
//
//     l(i) = F ln(lambda W T) - lambda W T,  best at lambda = sum F / sum W T,
//
// where -sum l = sum F - sum F ln(lambda W T). A binomial count with a fraction keeps
// (F - [F]) ln q over, so that its likelihood vanishes instead: the limit is then infinite.
double unbounded_limit(BmVariant variant, const BmData& data) {
    const auto is_whole = [](double count) { return count == std::floor(count); };
    if (variant == BmVariant::binomial && !std::ranges::all_of(data.counts, is_whole)) {
        return std::numeric_limits<double>::infinity();
    }
    double exposure = 0;
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        exposure += data.fractions[i] * data.lengths[i];
    }
    const double found = sum(data.counts);
    const double lambda = found / exposure;
    double value = found;
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        if (data.counts[i] > 0) {
            value -= data.counts[i] * std::log(lambda * data.fractions[i] * data.lengths[i]);
        }
    }
    return value;
}

// Where no part of the program tested had faults found in it before, or alpha is 0, every period
// of one length exposes W N faults to the same p. The Poisson mean W N p then depends on N p
// alone: the likelihood is as high all along a curve of N and q, out to an unbounded total.
bool depends_on_mean_alone(BmVariant variant, const BmData& data, double alpha) {
    const auto is_first_length = [&](double length) { return length == data.lengths[0]; };
    const auto exposes_nothing_found = [&](double prior) { return alpha * prior == 0; };
    return variant != BmVariant::binomial && std::ranges::all_of(data.lengths, is_first_length) &&
           std::ranges::all_of(data.prior_faults, exposes_nothing_found);
}

// The usual start, which lies within the bounds. Its q is a mean share of the faults found in a
// unit of testing, which near 1 or above it falls on q's bound of 0.999 in one unit of time and not
// in another. Taken as the rate lambda = -ln(1 - q) instead, it means the same in every unit; below
// a q of 0.1 the two differ by less than 6% in lambda, and the search from one finds the maximum
// that the search from the other does, so the rate is searched from only above it.
constexpr double q_worth_a_rate = 0.1;

std::vector<Vector> usual_starts(const Box& bounds, const BmParameters& usual) {
    std::vector<Vector> starts{{usual.total_faults, usual.q}};
    if (usual.q >= q_worth_a_rate) {
        starts.push_back(clamp_into(bounds, {usual.total_faults, -std::expm1(-usual.q)}));
    }
    return starts;
}

// The maximum from the caller's start and the usual ones, and along the face of the fewest faults
// that the data allow, where the maximum often lies. A best point no better than the limit of an
// unbounded total is no maximum, however its search ended: the data give `not_appropriate`.
BmEstimate best_maximum(BmVariant variant, const BmData& data, const BmParameters& start,
                        int max_iterations) {
    const Box bounds = bounds_for(data);
    const auto parameters = [&](const Vector& z) {
        const Vector point = from_search(z);
        return BmParameters{point[0], point[1], start.alpha};
    };
    Kept kept = kept_for(data);
    const TrustRegionProblem problem{
        .objective =
            [&](const Vector& z) {
                return in_search(likelihood(variant, data, parameters(z), kept), z);
            },
        .size = parameter_count,
        .bounds = {to_search(bounds.lower), to_search(bounds.upper)},
        .max_iterations = max_iterations,
        .step_tolerance = 1e-4F,
        .gradient_tolerance = 1e-4F,
        .gain_tolerance = 1e-6, // of -ln L
        .units = [least = least_total(data)](const Vector& z) { return search_units(z, least); },
        .convergence = ConvergenceTest::free_parameters};
    BoxSearch search{.problem = problem,
                     .starts = {to_search(clamp_into(bounds, {start.total_faults, start.q}))},
                     .faces = {face_of(0, FaceSide::lower)}};
    for (const Vector& usual : usual_starts(bounds, bm_start_values(data, start.alpha))) {
        search.starts.push_back(to_search(usual));
    }
    const auto best = best_in_box(search);
    if (!beats_unbounded_total(best.value, unbounded_limit(variant, data))) {
        return {.flag = ResultFlag::not_appropriate, .iterations = best.iterations};
    }
    return {best.flag, parameters(best.point), best.iterations};
}

} // namespace

BmData BmData::first(std::size_t periods) const {
    return {counts.first(periods), lengths.first(periods), fractions.first(periods),
            prior_faults.first(periods)};
}

BmParameters bm_start_values(const BmData& data, double alpha) {
    if (!is_valid(data)) {
        return {.alpha = alpha};
    }
    const double found = data.prior_faults.back() + data.counts.back();
    double shares = 0;
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        if (data.counts[i] > 0) {
            shares += data.counts[i] / (found * data.fractions[i] * data.lengths[i]);
        }
    }
    // Where the last period, and its part of the program, found nothing, the shares are infinite.
    const Vector start =
        clamp_into(bounds_for(data),
                   {least_total(data) + 1, shares / static_cast<double>(data.counts.size())});
    return {.total_faults = start[0], .q = start[1], .alpha = alpha};
}

BmEstimate bm_estimate(BmVariant variant, const BmData& data, const BmParameters& start,
                       int max_iterations) {
    if (!is_valid(data) || least_total(data) + 0.001F > 1e10 ||
        depends_on_mean_alone(variant, data, start.alpha)) {
        return {.flag = ResultFlag::not_appropriate};
    }
    BmEstimate estimate = best_maximum(variant, data, start, max_iterations);
    if (estimate.flag != ResultFlag::not_appropriate &&
        estimate.parameters.total_faults < data.prior_faults.back() + data.counts.back()) {
        estimate.flag = ResultFlag::too_few_faults;
    }
    return estimate;
}

double bm_predict_period(const BmParameters& parameters, double length, double fraction,
                         double prior_faults) {
    const double exposed = fraction * parameters.total_faults - parameters.alpha * prior_faults;
    return exposed * detection(parameters.q, length).value;
}

std::vector<double> bm_predict_fitted(const BmParameters& parameters, const BmData& data) {
    std::vector<double> fitted;
    for (std::size_t i = 0; i < data.lengths.size(); ++i) {
        fitted.push_back(bm_predict_period(parameters, data.lengths[i], data.fractions[i],
                                           data.prior_faults[i]));
    }
    return fitted;
}

Forecast bm_forecast(BmVariant variant, const BmEstimate& estimate, const BmData& data,
                     std::size_t fitted) {
    return judge_next(estimate.flag, data.counts, fitted, [&](double count) {
        const double length = data.lengths[fitted];
        if (length < 0) {
            return Forecast{.flag = ResultFlag::not_appropriate};
        }
        // The whole program is exposed, as it stood when the last period of the fit began.
        const auto [total_faults, q, alpha] = estimate.parameters;
        const double exposed = total_faults - alpha * data.prior_faults[fitted - 1];
        if (variant == BmVariant::binomial) {
            return Forecast{.accuracy = binomial_surprise(exposed, count, q, length)};
        }
        return Forecast{.accuracy = poisson_surprise(exposed * detection(q, length).value, count)};
    });
}

Forecasts bm_applicability_run(BmVariant variant, const BmData& data, PrefixRange range,
                               double alpha, int max_iterations) {
    return forecast_prefixes(range, data.counts.size(), [&](std::size_t fitted) {
        const BmData prefix = data.first(fitted);
        const BmParameters start = bm_start_values(prefix, alpha);
        return bm_forecast(variant, bm_estimate(variant, prefix, start, max_iterations), data,
                           fitted);
    });
}

double bm_log_likelihood(BmVariant variant, const BmData& data, const BmParameters& parameters) {
    return likelihood(variant, data, parameters).value;
}

Vector bm_gradient(BmVariant variant, const BmData& data, const BmParameters& parameters) {
    return likelihood(variant, data, parameters).gradient;
}

Matrix bm_hessian(BmVariant variant, const BmData& data, const BmParameters& parameters) {
    return positive_definite(likelihood(variant, data, parameters).hessian, parameter_count);
}

} // namespace models
