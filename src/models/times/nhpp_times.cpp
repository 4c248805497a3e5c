/*
 * Fits an exponential growth curve to failure times counted from the start of testing, not to the
 * times between failures. The estimate's a is the expected total and b the rate of decay, and the
 * predictions combine them with the last failure time. Forecasts turn neighbouring failure times
 * back into intervals before judging them.
 */
#include "models/times/nhpp_times.h"

#include "models/numerics/special_functions.h"
#include "models/times/exponential_growth.h"
#include "models/times/next_time.h"

#include <algorithm>

namespace models {

NhtbeEstimate nhtbe_estimate(Series failure_times) {
    // The times must ascend, because the last one is taken as the end of testing.
    if (!can_be_fitted(failure_times) || !std::ranges::is_sorted(failure_times)) {
        return {.flag = ResultFlag::not_appropriate};
    }
    const auto fit = fit_exponential_growth(failure_times, failure_times.back(), widening(1, 2, 2));
    if (!fit) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return {.b = fit->rate, .a = fit->total};
}

double nhtbe_predict_reliability(const NhtbeEstimate& estimate, Series failure_times,
                                 double period) {
    const double remaining = estimate.a * std::exp(-estimate.b * failure_times.back());
    // The exponent is minus the failures expected in the period. With a = 100, b = 0.01, a last
    // failure at 300 and a period of 10, it is 4.98 x -0.095 = -0.474, a reliability of 0.62.
    return std::exp(remaining * std::expm1(-estimate.b * period));
}

double nhtbe_predict_testing_time(const NhtbeEstimate& estimate, Series failure_times,
                                  double period, double reliability) {
    // The failures expected in the period decay at the rate b from what they were at the start.
    const double at_start = estimate.a * -std::expm1(-estimate.b * period);
    const double allowed = -std::log(reliability);
    // Only the testing beyond the last failure is returned, so the result is negative where the
    // reliability is already reached.
    return std::log(at_start / allowed) / estimate.b - failure_times.back();
}

double nhtbe_failure_time(const NhtbeEstimate& estimate, std::size_t number, double time) {
    // Written with the mean intensity until then, which has a value at time 0 too.
    const double mean_intensity = estimate.a * estimate.b * decay_moments(estimate.b * time).zeroth;
    return static_cast<double>(number) / mean_intensity;
}

FittedTimes nhtbe_predict_fitted(const NhtbeEstimate& estimate, Series failure_times) {
    std::vector<double> fitted;
    std::vector<double> u;
    double previous = 0;
    for (std::size_t i = 0; i < failure_times.size(); ++i) {
        const double time = failure_times[i];
        // At i = 0 the second term is 0 failures at time 0, so the first fitted value is a whole
        // failure time.
        fitted.push_back(nhtbe_failure_time(estimate, i + 1, time) -
                         nhtbe_failure_time(estimate, i, previous));
        u.push_back(remaining_faults_time(estimate.a, estimate.b, previous, time - previous).u);
        previous = time;
    }
    return test_fitted_times(std::move(fitted), std::move(u));
}

Forecast nhtbe_forecast(const NhtbeEstimate& estimate, Series failure_times, std::size_t fitted) {
    return judge_next(estimate.flag, failure_times, fitted, [&](double next) {
        const double last = failure_times[fitted - 1];
        // The fit checked the order of its prefix only, so the next time may still come before it.
        // `fitted` must be at least 1 for there to be a last failure.
        if (next < last) {
            return Forecast{.flag = ResultFlag::not_appropriate};
        }
        return remaining_faults_time(estimate.a, estimate.b, last, next - last);
    });
}

Forecasts nhtbe_applicability_run(Series failure_times, PrefixRange range) {
    return forecast_prefixes(range, failure_times.size(), [&](std::size_t fitted) {
        return nhtbe_forecast(nhtbe_estimate(failure_times.first(fitted)), failure_times, fitted);
    });
}

} // namespace models
