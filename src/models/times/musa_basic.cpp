/*
 * Fits an exponential growth curve to the running sums of the times between failures, and derives
 * everything else from that one estimate. The later functions do not refit: they recover the rate
 * per fault from the initial intensity and the total. The predictions therefore need an estimate
 * that succeeded, since a failed one holds zeros that they would divide by. The forecasts hand the
 * flag on with the estimate.
 */
#include "models/times/musa_basic.h"

#include "models/times/exponential_growth.h"
#include "models/times/next_time.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

// The bounds go by the time of the last failure, and leave out any failure-free time after it.
void add_bounds(MbEstimateOutputs& estimate, const ExponentialGrowth& fit, double n,
                double last_failure) {
    estimate.total_faults = with_bounds(fit.total, fit.total * fit.total / n, n);

    // The half-widths of nu0 and b, as shares of their estimates.
    const double half_z = fit.rate * last_failure / 2;
    const double total_margin = bound_factor / std::sqrt(n);
    // For a half_z of 1 the root is 0.525, so this margin is 1.9 times total_margin. It nears
    // total_margin as half_z grows, and goes to infinity as half_z goes to 0, where the data
    // hardly show the curve bending.
    const double rate_margin =
        total_margin / std::sqrt(1 - std::pow(half_z / std::sinh(half_z), 2));
    // rate_margin is never below total_margin, so this one test keeps both factors of the upper
    // bound's denominator positive. It also fails for a NaN.
    estimate.has_mtbnf_bounds = rate_margin < 1;
    if (estimate.has_mtbnf_bounds) {
        Bounded& mtbnf = estimate.initial_mtbnf;
        // The MTBNF is 1 / (total x rate), so its lower bound comes from the high ends of both.
        // Margins of 0.2 and 0.5 give value / 1.8 and value / 0.4.
        mtbnf.lower = mtbnf.value / ((1 + total_margin) * (1 + rate_margin));
        mtbnf.upper = mtbnf.value / ((1 - total_margin) * (1 - rate_margin));
    }
}

double fault_hazard(const MbEstimateOutputs& estimate) {
    return estimate.initial_intensity / estimate.total_faults.value;
}

Forecast next_time(const MbEstimateOutputs& estimate, double elapsed, double time) {
    return remaining_faults_time(estimate.total_faults.value, fault_hazard(estimate), elapsed,
                                 time);
}

} // namespace

MbEstimateOutputs mb_estimate(Series times, double failure_free_time) {
    if (!can_be_fitted(times) || failure_free_time < 0) {
        return {.flag = ResultFlag::not_appropriate};
    }
    const std::vector<double> failure_times = running_sums(times);
    const double last_failure = failure_times.back();
    const auto fit = fit_exponential_growth(failure_times, last_failure + failure_free_time,
                                            widening(0.1F, 10, 10));
    if (!fit) {
        return {.flag = ResultFlag::not_appropriate};
    }

    const double initial_intensity = fit->total * fit->rate;
    const double current_intensity = initial_intensity * std::exp(-fit->rate * last_failure);
    MbEstimateOutputs estimate{.current_mtbnf = 1 / current_intensity,
                               .reliability = std::exp(-last_failure * current_intensity),
                               .initial_mtbnf = {1 / initial_intensity},
                               .initial_intensity = initial_intensity,
                               .current_intensity = current_intensity};
    // Where the decay underflows, the current intensity is 0 and its MTBNF infinite: such a fit is
    // refused before any bounds are set.
    if (!all_finite({estimate.initial_intensity, estimate.current_mtbnf})) {
        return {.flag = ResultFlag::not_appropriate};
    }
    add_bounds(estimate, *fit, static_cast<double>(times.size()), last_failure);
    return estimate;
}

FurtherTesting mb_predict_target(const MbEstimateOutputs& estimate, std::size_t observed,
                                 double desired_mtbnf) {
    // This is 1 / b, as the total cancels. With 100 for it, going from an MTBNF of 2 to 4 takes
    // 100 x (0.5 - 0.25) = 25 failures and 100 ln 2 = 69.3 of time.
    const double fault_life = estimate.total_faults.value * estimate.initial_mtbnf.value;
    const double remaining = estimate.total_faults.value - static_cast<double>(observed);
    const double intensity_drop = 1 / estimate.current_mtbnf - 1 / desired_mtbnf;
    return {.failures = std::min(remaining, fault_life * intensity_drop),
            .time = fault_life * std::log(desired_mtbnf / estimate.current_mtbnf)};
}

FittedTimes mb_predict_fitted(const MbEstimateOutputs& estimate, Series times) {
    std::vector<double> fitted;
    std::vector<double> u;
    double elapsed = 0;
    for (const double time : times) {
        // `elapsed` does not yet include this time, so the first fitted value is the initial MTBNF
        // itself.
        fitted.push_back(estimate.initial_mtbnf.value * std::exp(fault_hazard(estimate) * elapsed));
        u.push_back(next_time(estimate, elapsed, time).u);
        elapsed += time;
    }
    return test_fitted_times(std::move(fitted), std::move(u));
}

Forecast mb_forecast(const MbEstimateOutputs& estimate, Series times, std::size_t fitted) {
    return judge_next(estimate.flag, times, fitted, [&](double next) {
        return next_time(estimate, sum(times.first(fitted)), next);
    });
}

Forecasts mb_applicability_run(Series times, PrefixRange range) {
    return forecast_prefixes(range, times.size(), [&](std::size_t fitted) {
        // Each prefix ends at a failure, hence the failure-free time of 0. The fit sees the prefix
        // alone, the forecast the whole series.
        return mb_forecast(mb_estimate(times.first(fitted), 0), times, fitted);
    });
}

} // namespace models
