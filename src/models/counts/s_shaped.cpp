/*
 * Fits a two-stage time to detection to failure counts by interval, by maximum likelihood, and
 * predicts counts and reliability from it. `process` carries the density to the shared interval
 * code, which finds b, then a and the bounds.
 */
#include "models/counts/s_shaped.h"

#include "models/numerics/special_functions.h"

namespace models {
namespace {

// A fault's time to detection has the density b^2 t e^(-b t), here integrated over
// t = start + length v.
IntervalDetection detection(double b, double start, double length) {
    const DecayMoments moments = decay_moments(b * length);
    // The integrals over v of t and of t v, each times e^(-b length v); their ratio is the mean v.
    // With start 0, length 10 and b near 0 they approach 5 and 10 / 3, a mean time of 6.67.
    const double mass = start * moments.zeroth + length * moments.first;
    const double moment = start * moments.first + length * moments.second;
    // b is paired with a time in each factor, since b^2 alone could underflow, as at b = 1e-200.
    return {.share = (b * length) * (b * mass) * std::exp(-b * start),
            .mean_time = start + length * (moment / mass)};
}

// The share of `detection`, taken in logarithms.
double log_share(double b, double start, double length) {
    const DecayMoments moments = decay_moments(b * length);
    const double mass = start * moments.zeroth + length * moments.first;
    return std::log(b * length) + std::log(b * mass) - b * start;
}

constexpr IntervalProcess process{.stages = 2, .detection = detection, .log_share = log_share};

} // namespace

double ssh_likelihood_equation(double b, const IntervalData& data) {
    return process_score(process, b, data);
}

double ssh_minus_log_likelihood(double b, const IntervalData& data) {
    return process_minus_log_likelihood(process, b, data).value;
}

SshEstimate ssh_estimate(const IntervalData& data) {
    const auto equation = [&](double b) { return ssh_likelihood_equation(b, data); };
    return process_estimate(process, equation, data);
}

double ssh_predict_interval(double a, double b, double start, double length) {
    return a * detection(b, start, length).share;
}

double ssh_predict_reliability(double a, double b, double start, double length) {
    // The Poisson probability of a zero count: a = 10, b = 1, start 0 and length 1 expect 2.64
    // failures, which gives 0.071.
    return std::exp(-ssh_predict_interval(a, b, start, length));
}

std::vector<double> ssh_predict_fitted(const SshEstimate& estimate, Series ends) {
    return process_fitted(process, estimate, ends);
}

Forecast ssh_forecast(const SshEstimate& estimate, const IntervalData& data, std::size_t fitted) {
    return process_forecast(process, estimate, data, fitted);
}

Forecasts ssh_applicability_run(const IntervalData& data, PrefixRange range) {
    return forecast_prefixes(range, data.counts.size(), [&](std::size_t fitted) {
        // Each estimate comes from the prefix alone, so the interval it is judged by has no part
        // in it.
        return ssh_forecast(ssh_estimate(data.first(fitted)), data, fitted);
    });
}

} // namespace models
