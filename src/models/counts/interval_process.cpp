#include "models/counts/interval_process.h"

#include "models/numerics/special_functions.h"

#include <algorithm>
#include <cmath>

namespace models {
namespace {

bool is_valid(const IntervalData& data) {
    return can_be_fitted(data.counts) && data.ends.size() == data.counts.size() &&
           all_positive(data.ends) &&
           std::ranges::adjacent_find(data.ends, std::greater_equal()) == data.ends.end();
}

// The bounds come from the inverse of Fisher's information. With s = stages / b - mean time, the
// derivative of ln share, its elements are sum share / a, sum share s and a sum share s^2. The
// determinant is taken as a variance, which cannot cancel.
IntervalEstimate information_bounds(const IntervalProcess& process, double b, Series ends,
                                    double failures) {
    const IntervalDetection whole = process.detection(b, 0, ends.back());
    double between_intervals = 0;
    double squared_scores = 0;
    for (const IntervalDetection& interval : detections(process, b, ends)) {
        between_intervals += interval.share * std::pow(interval.mean_time - whole.mean_time, 2);
        squared_scores += interval.share * std::pow(process.stages / b - interval.mean_time, 2);
    }
    const double determinant = whole.share * between_intervals;
    const double a = std::max(failures / whole.share, failures);
    return {.b = with_bounds(b, whole.share / (a * determinant)),
            .a = with_bounds(a, a * squared_scores / determinant, failures)};
}

// The information holds squares of mean times, which leave the range of doubles for times far
// from 1, as 1e155. It is taken with the times in a unit of a power of two near the whole time of
// testing, and b in its inverse: a power of two changes no digit of the bounds.
IntervalEstimate bounded_estimate(const IntervalProcess& process, double b,
                                  const IntervalData& data) {
    const int exponent = std::ilogb(data.ends.back());
    IntervalEstimate estimate =
        information_bounds(process, std::ldexp(b, exponent),
                           in_power_of_two_unit(data.ends, exponent), sum(data.counts));
    estimate.b = {.value = b,
                  .lower = std::ldexp(estimate.b.lower, -exponent),
                  .upper = std::ldexp(estimate.b.upper, -exponent)};
    return estimate;
}

} // namespace

IntervalData IntervalData::first(std::size_t intervals) const {
    return {counts.first(intervals), ends.first(intervals)};
}

double IntervalData::start(std::size_t index) const {
    return index == 0 ? 0 : ends[index - 1];
}

std::vector<IntervalDetection> detections(const IntervalProcess& process, double b, Series ends) {
    std::vector<IntervalDetection> result;
    result.reserve(ends.size());
    double start = 0;
    for (const double end : ends) {
        result.push_back(process.detection(b, start, end - start));
        start = end;
    }
    return result;
}

double process_score(const IntervalProcess& process, double b, const IntervalData& data) {
    // In mean times, not in the shares and their derivatives, which vanish late in a long series.
    const double overall_mean = process.detection(b, 0, data.ends.back()).mean_time;
    const auto intervals = detections(process, b, data.ends);
    double score = 0;
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        score += data.counts[i] * (overall_mean - intervals[i].mean_time);
    }
    return score;
}

ObjectiveValue process_minus_log_likelihood(const IntervalProcess& process, double b,
                                            const IntervalData& data) {
    double value = sum(data.counts) * process.log_share(b, 0, data.ends.back());
    double size = std::abs(value);
    double start = 0;
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        if (data.counts[i] != 0) {
            const double term = data.counts[i] * process.log_share(b, start, data.ends[i] - start);
            value -= term;
            size += std::abs(term);
        }
        start = data.ends[i];
    }
    return {value, size};
}

std::optional<double> find_detection_rate(const Equation& equation, const Objective& objective,
                                          const IntervalData& data) {
    if (!is_valid(data)) {
        return std::nullopt;
    }
    // Solved for b x total time, so that the precision does not depend on the unit of time. The
    // search goes down from one detection in a mean interval, b = intervals / total time.
    const double total_time = data.ends.back();
    const double highest = static_cast<double>(data.ends.size());
    const auto root = find_root([&](double z) { return equation(z / total_time); },
                                [&](double z) { return objective(z / total_time); },
                                widening(highest, 0.1F * highest, 0.1F));
    return root.found() ? std::optional(root.root.x / total_time) : std::nullopt;
}

IntervalEstimate process_estimate(const IntervalProcess& process, const Equation& equation,
                                  const IntervalData& data) {
    const auto b = find_detection_rate(
        equation, [&](double rate) { return process_minus_log_likelihood(process, rate, data); },
        data);
    if (!b) {
        return {.flag = ResultFlag::not_appropriate};
    }
    const IntervalEstimate estimate = bounded_estimate(process, *b, data);
    if (!all_finite({estimate.a.upper, estimate.b.upper})) {
        return {.flag = ResultFlag::not_appropriate};
    }
    return estimate;
}

std::vector<double> process_fitted(const IntervalProcess& process, const IntervalEstimate& estimate,
                                   Series ends) {
    std::vector<double> fitted;
    for (const IntervalDetection& interval : detections(process, estimate.b.value, ends)) {
        fitted.push_back(estimate.a.value * interval.share);
    }
    return fitted;
}

Forecast process_forecast(const IntervalProcess& process, const IntervalEstimate& estimate,
                          const IntervalData& data, std::size_t fitted) {
    return judge_next(estimate.flag, data.counts, fitted, [&](double count) {
        const double start = data.start(fitted);
        const double length = data.ends[fitted] - start;
        if (length < 0) {
            return Forecast{.flag = ResultFlag::not_appropriate};
        }
        const double share = process.detection(estimate.b.value, start, length).share;
        return Forecast{.accuracy = poisson_surprise(estimate.a.value * share, count)};
    });
}

} // namespace models
