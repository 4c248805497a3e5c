#include "models/counts/schneidewind.h"

#include "models/numerics/root_search.h"
#include "models/numerics/special_functions.h"

#include <algorithm>

namespace models {
namespace {

constexpr double not_computable = -1;

bool combines(SdwOptions options) {
    return options.treatment == SdwTreatment::combine_early;
}

std::size_t ignored_intervals(SdwOptions options) {
    return options.treatment == SdwTreatment::ignore_early ? options.start - 1 : 0;
}

// From s on, interval i of the data is interval i - shift of the model.
std::size_t time_shift(SdwOptions options) {
    return combines(options) && options.start > 1 ? options.start - 2 : ignored_intervals(options);
}

// The index of the first of the model's intervals that enters the fit.
std::size_t first_fitted(SdwOptions options) {
    return options.treatment == SdwTreatment::all_intervals ? options.start - 1 : 0;
}

bool is_valid(Series counts, SdwOptions options) {
    const std::size_t least_start = combines(options) ? 2 : 1;
    return can_be_fitted(counts) && options.start >= least_start &&
           options.start <= counts.size() &&
           (combines(options) || can_be_fitted(counts.subspan(options.start - 1)));
}

// The failures expected in the `intervals` that follow the model's first `elapsed`.
double expected_failures(const SdwEstimate& estimate, double elapsed, double intervals) {
    return estimate.alpha / estimate.beta * std::exp(-estimate.beta * elapsed) *
           -std::expm1(-estimate.beta * intervals);
}

// When, on the model's time scale, it expects to have seen so many failures.
std::optional<double> time_to_reach(const SdwEstimate& estimate, double failures) {
    const double share = failures * estimate.beta / estimate.alpha;
    return share < 1 ? std::optional(-std::log1p(-share) / estimate.beta) : std::nullopt;
}

void add_count_errors(SdwEstimate& estimate, Series model_counts) {
    double seen = 0;
    for (std::size_t i = first_fitted(estimate.options); i < model_counts.size(); ++i) {
        const auto elapsed = static_cast<double>(i);
        seen += model_counts[i];
        // The weight e^(beta k) goes inside the square, where it cannot overflow.
        const double error = expected_failures(estimate, elapsed, 1) - model_counts[i];
        estimate.weighted_squares +=
            std::pow(std::exp(estimate.beta * (elapsed + 1) / 2) * error, 2);
        estimate.failures_error += std::pow(expected_failures(estimate, 0, elapsed + 1) - seen, 2);
    }
    estimate.weighted_squares /= static_cast<double>(model_counts.size());
    estimate.failures_error /= static_cast<double>(model_counts.size());
}

// From each interval, how far is the next one with failures from where the model expects them?
double time_error(const SdwEstimate& estimate, Series model_counts) {
    const SdwOptions options = estimate.options;
    double seen = 0;
    double squares = 0;
    std::size_t last_with_failures = 0;
    for (std::size_t i = first_fitted(options); i < model_counts.size(); ++i) {
        seen += model_counts[i];
        const Series later = model_counts.subspan(i + 1);
        const auto next = std::ranges::find_if(later, [](double count) { return count != 0; });
        if (next == later.end()) {
            break;
        }
        const auto expected = time_to_reach(estimate, seen + *next);
        if (!expected) {
            return not_computable;
        }

        last_with_failures = i + 1 + static_cast<std::size_t>(next - later.begin());
        std::size_t observed = last_with_failures + 1;
        if (i == 0 && combines(options)) { // this one term goes by the data's numbering, plus one
            observed += time_shift(options) + 1;
        }
        squares += std::pow(*expected - static_cast<double>(observed), 2);
    }
    return last_with_failures == 0 ? not_computable
                                   : squares / static_cast<double>(last_with_failures);
}

// What the fit of beta takes from the counts.
struct FittedCounts {
    double failures = 0;        // from s on
    double whole_intervals = 0; // the sum of count x the whole intervals before it, from s on
    double span = 0;            // the intervals fitted, or under combination all of them
    double combined = 0;        // the failures before s, under combination
    double early = 0;           // the intervals before s
};

FittedCounts fitted_counts(Series counts, SdwOptions options) {
    const std::size_t early = options.start - 1;
    const std::size_t origin = ignored_intervals(options);
    FittedCounts fitted{.early = static_cast<double>(early)};
    for (std::size_t i = early; i < counts.size(); ++i) {
        fitted.failures += counts[i];
        fitted.whole_intervals += counts[i] * static_cast<double>(i - origin);
    }
    if (combines(options)) {
        fitted.span = static_cast<double>(counts.size());
        fitted.combined = sum(counts.first(early));
    } else {
        fitted.span = static_cast<double>(counts.size() - early);
    }
    return fitted;
}

// ln((1 - e^(-beta longer)) / (1 - e^(-beta shorter))), whose derivative by beta is
// -truncated_mean_gain(beta, shorter, longer).
double log_gain(double beta, double shorter, double longer) {
    return std::log(std::expm1(-beta * longer) / std::expm1(-beta * shorter));
}

// With the total at its best, each failure of an interval of length 1 adds
// ln(1 - e^(-beta span)) - ln(1 - e^-beta) + beta x the whole intervals before it; each of those
// combined, ln(1 - e^(-beta span)) - ln(1 - e^(-beta early)).
ObjectiveValue minus_log_likelihood(double x, Series counts, SdwOptions options) {
    const double beta = std::log(x);
    const FittedCounts fitted = fitted_counts(counts, options);
    const double gain = fitted.failures * log_gain(beta, 1, fitted.span);
    const double delay = beta * fitted.whole_intervals;
    double value = gain + delay;
    double size = std::abs(gain) + std::abs(delay);
    if (combines(options)) {
        const double combined = fitted.combined * log_gain(beta, fitted.early, fitted.span);
        value += combined;
        size += std::abs(combined);
    }
    return {value, size};
}

} // namespace

double sdw_likelihood_equation(double x, Series counts, SdwOptions options) {
    // At the root the failures lie, on average, where the model expects them: each within its
    // interval, and all within the time that is fitted. Only differences of truncated means enter,
    // and they are taken as such, for where the rate is high the means agree to the last digit.
    const double beta = std::log(x);
    const FittedCounts fitted = fitted_counts(counts, options);
    if (!combines(options)) {
        return fitted.failures * truncated_mean_gain(beta, 1, fitted.span) - fitted.whole_intervals;
    }
    return fitted.failures * truncated_mean_gain(beta, 1, fitted.span) +
           fitted.combined * truncated_mean_gain(beta, fitted.early, fitted.span) -
           fitted.whole_intervals;
}

double sdw_minus_log_likelihood(double x, Series counts, SdwOptions options) {
    return minus_log_likelihood(x, counts, options).value;
}

SdwEstimate sdw_estimate(Series counts, SdwOptions options) {
    SdwEstimate estimate{.flag = ResultFlag::not_appropriate, .options = options};
    if (!is_valid(counts, options)) {
        return estimate;
    }
    constexpr double least = 1.0000001F;
    const auto root =
        find_root([&](double x) { return sdw_likelihood_equation(x, counts, options); },
                  [&](double x) { return minus_log_likelihood(x, counts, options); },
                  {least, {least + 0.5, least + 1, least + 1.5, least + 2}});
    if (!root.found()) {
        return estimate;
    }

    const std::vector<double> model_counts = sdw_model_counts(counts, options);
    const double beta = std::log(root.root.x);
    const double total = sum(Series(model_counts).subspan(first_fitted(options))) /
                         -std::expm1(-beta * static_cast<double>(model_counts.size()));
    if (!std::isfinite(total * beta)) {
        return estimate;
    }
    estimate.beta = beta;
    estimate.alpha = total * beta;
    if (beta > 1e-6F) {
        estimate.total_faults = total;
    }

    // The total does not cover the ignored intervals, so their failures do not count against it.
    if (estimate.total_faults < sum(model_counts)) {
        estimate.flag = ResultFlag::too_few_faults;
        return estimate;
    }
    estimate.flag = ResultFlag::success;
    add_count_errors(estimate, model_counts);
    estimate.time_error = time_error(estimate, model_counts);
    return estimate;
}

std::optional<double> sdw_predict_intervals(const SdwEstimate& estimate, Series counts,
                                            double failures) {
    const double seen = sum(counts.subspan(ignored_intervals(estimate.options)));
    const auto time = time_to_reach(estimate, seen + failures);
    if (!time) {
        return std::nullopt;
    }
    return *time - static_cast<double>(counts.size() - estimate.options.start + 1);
}

double sdw_predict_failures(const SdwEstimate& estimate, std::size_t observed, double intervals) {
    const std::size_t elapsed = observed - ignored_intervals(estimate.options);
    return expected_failures(estimate, static_cast<double>(elapsed), intervals);
}

std::vector<double> sdw_predict_fitted(const SdwEstimate& estimate, std::size_t observed) {
    std::vector<double> fitted;
    for (std::size_t i = 0; i + time_shift(estimate.options) < observed; ++i) {
        fitted.push_back(expected_failures(estimate, static_cast<double>(i), 1));
    }
    return fitted;
}

std::vector<double> sdw_model_counts(Series counts, SdwOptions options) {
    const std::size_t shift = time_shift(options);
    if (shift >= counts.size()) {
        return {};
    }
    const Series kept = counts.subspan(shift);
    std::vector<double> model_counts(kept.begin(), kept.end());
    if (combines(options)) {
        model_counts.front() = sum(counts.first(shift + 1));
    }
    return model_counts;
}

Forecast sdw_forecast(const SdwEstimate& estimate, Series counts, std::size_t fitted) {
    return judge_next(estimate.flag, counts, fitted, [&](double count) {
        const double mean = sdw_predict_failures(estimate, fitted, 1);
        return Forecast{.accuracy = poisson_surprise(mean, count)};
    });
}

Forecasts sdw_applicability_run(Series counts, PrefixRange range) {
    return forecast_prefixes(range, counts.size(), [&](std::size_t fitted) {
        return sdw_forecast(sdw_estimate(counts.first(fitted), {}), counts, fitted);
    });
}

} // namespace models
