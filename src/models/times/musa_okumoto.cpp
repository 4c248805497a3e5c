/*
 * Fits the logarithmic growth curve by a search in one variable, z, over failure times scaled to
 * shares of the total time. The root gives beta1 directly and beta0 through the count of failures,
 * and the intensities follow from the two. Predictions then use closed forms in beta0 and beta1
 * without a new search. Forecasts and the u values treat the wait for the next failure as a Pareto
 * time whose scale grows with the testing already done.
 */
#include "models/times/musa_okumoto.h"

#include "models/numerics/root_search.h"
#include "models/numerics/special_functions.h"
#include "models/times/next_time.h"

#include <cmath>

namespace models {
namespace {

// The intensity beta0 beta1 / (1 + beta1 t) equals beta0 / (1 / beta1 + t), so after `elapsed`
// testing the wait has a falling Pareto hazard of shape beta0.
Forecast next_time(const MoEstimate& estimate, double elapsed, double time) {
    return pareto_time(estimate.beta0, 1 / estimate.beta1 + elapsed, time);
}

// Both in one pass over the shares, which costs less than the two apart. The objective at the
// roots comes from here too, so that it is the same number as at the samples it is compared with.
Evaluation likelihood(double z, Series shares) {
    double intensities = 0;
    LogSum log_intensities;
    for (const double share : shares) {
        intensities += 1 / (1 + z * share);
        log_intensities.add(z * share);
    }
    const auto n = static_cast<double>(shares.size());
    const double best_beta0_term = n * std::log(std::log1p(z) / z);
    const double intensity_term = log_intensities.total();
    // The equation is minus the derivative of the objective, so it is positive where the objective
    // falls. For z = 1 and shares 0.5 and 1 it is 1.167 - 1.443 = -0.276. The two terms of the
    // objective have opposite signs, and the sum of their sizes records how large they were before
    // they cancelled.
    return {.equation = intensities / z - n / ((1 + z) * std::log1p(z)),
            .objective = {best_beta0_term + intensity_term,
                          std::abs(best_beta0_term) + std::abs(intensity_term)}};
}

} // namespace

double mo_likelihood_equation(double z, Series shares) {
    double intensities = 0;
    for (const double share : shares) {
        intensities += 1 / (1 + z * share);
    }
    return intensities / z - static_cast<double>(shares.size()) / ((1 + z) * std::log1p(z));
}

double mo_minus_log_likelihood(double z, Series shares) {
    return likelihood(z, shares).objective.value;
}

MoEstimate mo_estimate(Series times, double total_time) {
    if (!can_be_fitted(times) || total_time <= 0) {
        return {.flag = ResultFlag::not_appropriate};
    }
    std::vector<double> shares = running_sums(times);
    // Taken before the division below, as the current intensity needs it in the unit of the times.
    const double last_failure = shares.back();
    for (double& share : shares) {
        share /= total_time;
    }

    const auto root =
        find_root([&](double z) { return mo_likelihood_equation(z, shares); },
                  [&](double z) { return likelihood(z, shares).objective; },
                  [&](double z) { return likelihood(z, shares); }, widening(0.1F, 10, 10));
    if (!root.found()) {
        return {.flag = ResultFlag::not_appropriate};
    }
    // This makes the failures expected by total_time equal those observed. With 20 failures, a
    // total time of 1000 and z = 9, beta0 is 20 / ln 10 = 8.69 and beta1 is 0.009.
    const double beta0 = static_cast<double>(times.size()) / std::log1p(root.root.x);
    const double beta1 = root.root.x / total_time;
    // Testing the product catches either factor being infinite or NaN, and an overflow of the
    // initial intensity.
    if (!std::isfinite(beta0 * beta1)) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return {.beta0 = beta0,
            .beta1 = beta1,
            .current_intensity = beta0 * beta1 / (1 + beta1 * last_failure),
            .initial_intensity = beta0 * beta1};
}

double mo_predict_failures(const MoEstimate& estimate, Series times, double time) {
    const double last_failure = sum(times);
    // The difference of the two expected counts, written as one logarithm so that close times lose
    // no digits to cancellation. It is 0 at the last failure.
    return estimate.beta0 * std::log1p((time - last_failure) / (1 / estimate.beta1 + last_failure));
}

FurtherTesting mo_predict_target(const MoEstimate& estimate, double target_intensity) {
    // Each failure lowers the logarithm of the intensity by 1 / beta0, and each unit of time
    // raises its reciprocal by 1 / beta0. With beta0 = 10, going from 0.02 to 0.01 takes 6.93
    // failures and 500 of time.
    return {.failures = estimate.beta0 * std::log(estimate.current_intensity / target_intensity),
            .time = estimate.beta0 * (1 / target_intensity - 1 / estimate.current_intensity)};
}

double mo_predict_mean_time(const MoEstimate& estimate, std::size_t observed) {
    if (estimate.beta0 <= 1) {
        return infinity;
    }
    // Failure i is expected at (q^i - 1) / beta1, and q - 1 = 1 / (beta0 - 1).
    const double q = estimate.beta0 / (estimate.beta0 - 1);
    // With beta0 = 5 and beta1 = 0.01, q is 1.25: the first mean is 25, and the one after two
    // failures 39.1.
    return std::pow(q, observed) / ((estimate.beta0 - 1) * estimate.beta1);
}

FittedTimes mo_predict_fitted(const MoEstimate& estimate, Series times) {
    std::vector<double> fitted;
    std::vector<double> u;
    double elapsed = 0;
    for (const double time : times) {
        // The size before the push is the number of failures already seen. The mean depends on
        // that count alone, whereas u depends on the time actually elapsed.
        fitted.push_back(mo_predict_mean_time(estimate, fitted.size()));
        u.push_back(next_time(estimate, elapsed, time).u);
        elapsed += time;
    }
    return test_fitted_times(std::move(fitted), std::move(u));
}

Forecast mo_forecast(const MoEstimate& estimate, Series times, std::size_t fitted) {
    return judge_next(estimate.flag, times, fitted, [&](double next) {
        return next_time(estimate, sum(times.first(fitted)), next);
    });
}

Forecasts mo_applicability_run(Series times, PrefixRange range) {
    return forecast_prefixes(range, times.size(), [&](std::size_t fitted) {
        const Series prefix = times.first(fitted);
        return mo_forecast(mo_estimate(prefix, sum(prefix)), times, fitted);
    });
}

} // namespace models
