/*
 * Fits an exponential time to detection to failure counts by interval and predicts from the fit.
 * `process` hands the density to the shared interval code, which does maximum likelihood, the
 * fitted counts and the forecasts; least squares is worked out here from `square_sums`. Either way
 * a root of `npi_likelihood_equation` gives b, and a follows from b.
 */
#include "models/counts/nhpp_intervals.h"

#include "models/numerics/special_functions.h"

namespace models {
namespace {

// A fault's time to detection has the density b e^(-b t).
IntervalDetection detection(double b, double start, double length) {
    // The factor e^(-b start) cancels in the mean time, which stays usable where the share
    // underflows.
    const DecayMoments moments = decay_moments(b * length);
    return {.share = b * length * std::exp(-b * start) * moments.zeroth,
            .mean_time = start + length * moments.first / moments.zeroth};
}

// e^(-b start) of the faults are left at the start, and 1 - e^(-b length) of these are found.
double log_share(double b, double start, double length) {
    // expm1 keeps a small b x length: at 1e-20, 1 - e^(-x) would round to 0 and its logarithm to
    // minus infinity, where this gives about -46.
    return std::log(-std::expm1(-b * length)) - b * start;
}

// The bounds use stages / b - mean time as the derivative of ln share, so `stages` must match the
// density.
constexpr IntervalProcess process{.stages = 1, .detection = detection, .log_share = log_share};

// Sums over the intervals of count x share and of share^2, plain and times the mean time.
struct SquareSums {
    double products = 0;
    double timed_products = 0;
    double squares = 0;
    double timed_squares = 0;
};

SquareSums square_sums(double b, const IntervalData& data) {
    SquareSums sums;
    const auto intervals = detections(process, b, data.ends);
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const auto [share, mean_time] = intervals[i];
        sums.products += data.counts[i] * share;
        sums.timed_products += data.counts[i] * share * mean_time;
        sums.squares += share * share;
        sums.timed_squares += share * share * mean_time;
    }
    return sums;
}

// The means are a x share, with a at its best for b.
double sum_of_squares(double b, const IntervalData& data) {
    const SquareSums sums = square_sums(b, data);
    // The a at which the derivative by a is zero. Counts 10 and 6 with shares 0.5 and 0.25 give
    // 6.5 / 0.3125 = 20.8, errors of -0.4 and 0.8, and a sum of 0.8.
    const double a = sums.products / sums.squares;
    const auto intervals = detections(process, b, data.ends);
    double squares = 0;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const double error = data.counts[i] - a * intervals[i].share;
        squares += error * error;
    }
    return squares;
}

NpiEstimate least_squares(const Equation& equation, const IntervalData& data) {
    const auto b = find_detection_rate(
        equation, [&](double rate) { return sum_of_squares(rate, data); }, data);
    if (!b) {
        return {.flag = ResultFlag::not_appropriate};
    }
    const SquareSums sums = square_sums(*b, data);
    const double a = sums.products / sums.squares;
    // If the squares of all the shares underflow, a is not finite; a NaN would compare false below
    // and pass as success.
    if (!std::isfinite(a)) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return {.flag = a < sum(data.counts) ? ResultFlag::too_few_faults : ResultFlag::success,
            .b = {*b},
            .a = {a}};
}

} // namespace

double npi_likelihood_equation(double b, ModelEstimationMethod method, const IntervalData& data) {
    if (method == ModelEstimationMethod::maximum_likelihood) {
        return process_score(process, b, data);
    }
    const SquareSums sums = square_sums(b, data);
    // The derivative of ln share is 1 / b - mean time, and the 1 / b cancels between the two
    // ratios. The result is positive where the sum of squares falls as b rises.
    return sums.timed_squares / sums.squares - sums.timed_products / sums.products;
}

double npi_objective(double b, ModelEstimationMethod method, const IntervalData& data) {
    return method == ModelEstimationMethod::maximum_likelihood
               ? process_minus_log_likelihood(process, b, data).value
               : sum_of_squares(b, data);
}

NpiEstimate npi_estimate(ModelEstimationMethod method, const IntervalData& data) {
    const auto equation = [&](double b) { return npi_likelihood_equation(b, method, data); };
    return method == ModelEstimationMethod::maximum_likelihood
               ? process_estimate(process, equation, data)
               : least_squares(equation, data);
}

double npi_predict_interval(double a, double b, double start, double length) {
    return a * detection(b, start, length).share;
}

std::vector<double> npi_predict_fitted(const NpiEstimate& estimate, Series ends) {
    return process_fitted(process, estimate, ends);
}

Forecast npi_forecast(const NpiEstimate& estimate, const IntervalData& data, std::size_t fitted) {
    return process_forecast(process, estimate, data, fitted);
}

Forecasts npi_applicability_run(const IntervalData& data, PrefixRange range) {
    return forecast_prefixes(range, data.counts.size(), [&](std::size_t fitted) {
        const auto method = ModelEstimationMethod::maximum_likelihood;
        // The fit sees the prefix alone; the forecast also needs the count and the end at index
        // `fitted`.
        return npi_forecast(npi_estimate(method, data.first(fitted)), data, fitted);
    });
}

} // namespace models
