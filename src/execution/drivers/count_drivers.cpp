// The drivers of the models for failure counts.
#include "execution/drivers/driver.h"
#include "models/counts/brooks_motley.h"
#include "models/counts/generalized_poisson.h"
#include "models/counts/nhpp_intervals.h"
#include "models/counts/s_shaped.h"
#include "models/counts/schneidewind.h"

#include <cmath>

namespace execution {
namespace {

using models::GpnWeighting;
using models::ResultFlag;
using models::SdwTreatment;

// Handed to the Brooks/Motley and generalized Poisson estimators as their limit; the other count
// models here are fitted without it.
constexpr int max_iterations = 300;

// The test has to read the fitted values before they are moved into `predictions`. `parameters`
// goes to the test as it stands, and only generalized Poisson ever passes something other than 2.
FinalFit final_fit(models::Series observed, std::vector<double> fitted, int parameters = 2) {
    const models::ChiSquare test =
        models::chi_square_statistic(observed, fitted, parameters, models::standard_cell_frequency);
    return {.predictions = std::move(fitted), .chi_square = test};
}

// Works one interval ahead at a time. Every future interval gets the run's prediction length and
// the last observed fraction, and the count predicted for one is added to the prior faults of the
// next. The sum takes the float `count`, so it builds on the very value that is returned.
FinalFit predict_brooks_motley(const models::BmParameters& parameters, const models::BmData& data,
                               const ModelInputs& inputs) {
    FinalFit fit = final_fit(data.counts, models::bm_predict_fitted(parameters, data));
    double prior_faults = data.prior_faults.back();
    add_predictions(fit, inputs, [&](std::size_t) {
        const float count = clamp_to_float(models::bm_predict_period(
            parameters, inputs.prediction_length(), data.fractions.back(), prior_faults));
        prior_faults += count;
        return count;
    });
    return fit;
}

// Only the first `n` intervals are fitted, but `data` covers the whole range, because prediction
// and forecast look beyond the prefix. The estimate is copied into the functions while `inputs` is
// held by reference, so `inputs` must outlive the step.
Step run_brooks_motley(models::BmVariant variant, const ModelInputs& inputs, std::size_t n) {
    const models::BmData data{inputs.values, inputs.lengths, inputs.fractions,
                              inputs.prior_failures.seen};
    const models::BmData fitted = data.first(n);
    const double perfect_repair = 1;
    // The start values come from the fitted prefix alone, so a step's result does not depend on
    // later intervals or on the step before it.
    const auto estimate = models::bm_estimate(
        variant, fitted, models::bm_start_values(fitted, perfect_repair), max_iterations);
    const models::BmParameters& parameters = estimate.parameters;
    return {
        .flag = estimate.flag,
        .estimates = {parameters.total_faults, parameters.q, parameters.alpha},
        .most_likely = without_bounds(models::bm_predict_period(parameters, fitted.lengths.back(),
                                                                fitted.fractions.back(),
                                                                fitted.prior_faults.back())),
        .predict = [=,
                    &inputs] { return predict_brooks_motley(estimate.parameters, data, inputs); },
        .forecast = [=] { return models::bm_forecast(variant, estimate, data, n); },
    };
}

models::GpnEstimate gpn_fit(const ModelInputs& inputs, const models::GpnData& data) {
    // For the fit, the failures of the last interval count as corrected before it.
    std::vector<double> corrected(data.corrected.begin(), data.corrected.end());
    // With counts 3, 1, 2 the series 0, 3, 4 becomes 0, 3, 6, and the search for the total starts
    // at 7, one above all that was found. The change is made to a copy because
    // `run_generalized_poisson` still needs the plain series for its most likely value.
    corrected.back() += data.counts.back();
    return models::gpn_estimate({.method = inputs.method,
                                 .weighting = inputs.gpn_weighting,
                                 .alpha = inputs.gpn_alpha,
                                 .start_total = corrected.back() + 1,
                                 .max_iterations = max_iterations},
                                {data.counts, data.lengths, corrected});
}

// The failures expected in an interval, after so many were `found`.
double gpn_count(const models::GpnEstimate& estimate, double found, double length) {
    // The faults that remain, times phi, times the weight of the interval's length. The result is
    // negative once `found` exceeds the estimated total.
    return (estimate.total_faults.value - found) * estimate.phi.value *
           models::gpn_weight(estimate, length);
}

// Each predicted count is treated as found before the next interval is predicted, so the counts
// shrink towards zero. With a total of 20, 18 found and phi times weight 0.5, they are 1, 0.5 and
// 0.25.
FinalFit predict_generalized_poisson(const models::GpnEstimate& estimate,
                                     const models::GpnData& data, const ModelInputs& inputs) {
    // Alpha is a third fitted parameter only when it is estimated; a given or fixed one does not
    // count.
    const int parameters = estimate.weighting == GpnWeighting::estimated_alpha ? 3 : 2;
    FinalFit fit = final_fit(data.counts, models::gpn_predict_fitted(estimate, data), parameters);
    double found = models::sum(data.counts);
    add_predictions(fit, inputs, [&](std::size_t) {
        // The estimated total can lie below the number already found, and the lower limit of 0
        // then keeps a negative count out of the results and out of `found`.
        const float count =
            clamp_to_float(std::max(0.0, gpn_count(estimate, found, inputs.prediction_length())));
        found += count;
        return count;
    });
    return fit;
}

// The routines in which NHPP (intervals) and the S-shaped model differ.
struct IntervalProcess {
    // The types are taken from the NHPP routines, so the S-shaped ones fit in only as long as
    // their signatures are identical.
    decltype(&models::npi_predict_interval) predict_interval;
    decltype(&models::npi_predict_fitted) predict_fitted;
    decltype(&models::npi_forecast) forecast;
};

FinalFit predict_interval_process(const IntervalProcess& process,
                                  const models::IntervalEstimate& estimate,
                                  const ModelInputs& inputs) {
    FinalFit fit = final_fit(inputs.values, process.predict_fitted(estimate, inputs.ends));
    const double length = inputs.prediction_length();
    add_predictions(fit, inputs, [&](std::size_t i) {
        // `i` counts from 1 at the start of the range, so with 10 observed intervals the first
        // future one, 11, has 0 predicted before it and starts at the last observed end. Interval
        // 12 starts one prediction length later.
        const auto predicted_before = static_cast<double>(i - 1 - inputs.ends.size());
        const double start = inputs.ends.back() + predicted_before * length;
        return process.predict_interval(estimate.a.value, estimate.b.value, start, length);
    });
    return fit;
}

// Shared by both interval models, which differ only in `process` and in how the estimate was made.
// `process` and the estimate are copied into the functions, as both are gone when the step is
// used.
Step interval_process_step(const IntervalProcess& process, const models::IntervalEstimate& estimate,
                           const ModelInputs& inputs, std::size_t n) {
    const models::IntervalData data{inputs.values, inputs.ends};
    // The count the curve gives for interval `n` itself, over its real start and length. It is a
    // function of a and b so that the bounds can be put through the same formula.
    const auto last_count = [&](double a, double b) {
        return process.predict_interval(a, b, data.start(n - 1), inputs.lengths[n - 1]);
    };
    Step step{
        .flag = estimate.flag,
        .estimates = {estimate.b.value, estimate.a.value, missing},
        .predict = [=, &inputs] { return predict_interval_process(process, estimate, inputs); },
        .forecast = [=] { return process.forecast(estimate, data, n); },
    };
    // After a failed fit the bounds and the most likely value stay missing, and the curve is not
    // evaluated with unusable estimates.
    if (estimate.flag != ResultFlag::success) {
        return step;
    }
    step.most_likely.value = last_count(estimate.a.value, estimate.b.value);
    if (inputs.snapshot().is_maximum_likelihood()) {
        step.lower_bounds = {estimate.b.lower, estimate.a.lower, missing};
        step.upper_bounds = {estimate.b.upper, estimate.a.upper, missing};
        // The limits of the count come from pairing lower with lower and upper with upper, not
        // from a separate interval estimate.
        step.most_likely.lower = last_count(estimate.a.lower, estimate.b.lower);
        step.most_likely.upper = last_count(estimate.a.upper, estimate.b.upper);
    }
    return step;
}

// The failures expected in the k-th interval of the model's own time scale.
double sdw_count(const models::SdwEstimate& estimate, std::size_t k) {
    // This is the integral of alpha * exp(-beta * t) from k - 1 to k, so `k` counts from 1.
    // `expm1` keeps the digits that exp(beta) - 1 would lose for a small beta.
    return estimate.alpha / estimate.beta * std::expm1(estimate.beta) *
           std::exp(-estimate.beta * static_cast<double>(k));
}

FinalFit predict_schneidewind(const models::SdwEstimate& estimate, const ModelInputs& inputs) {
    const std::size_t observed = inputs.values.size();
    FinalFit fit = final_fit(models::sdw_model_counts(inputs.values, estimate.options),
                             models::sdw_predict_fitted(estimate, observed));
    // The fit may cover fewer intervals than were observed. The difference must be taken before
    // the zeros go in, and the chi-square test is already done by then, so the zeros do not enter
    // it. With 10 observed and 7 fitted, 3 zeros lead, and future interval 11 is the model's
    // interval 8.
    const std::size_t skipped = observed - fit.predictions.size();
    fit.predictions.insert(fit.predictions.begin(), skipped, 0.0);
    add_predictions(fit, inputs, [&](std::size_t i) { return sdw_count(estimate, i - skipped); });
    return fit;
}

} // namespace

Step run_brooks_motley_bin(const ModelInputs& inputs, std::size_t n) {
    return run_brooks_motley(models::BmVariant::binomial, inputs, n);
}

Step run_brooks_motley_pois(const ModelInputs& inputs, std::size_t n) {
    return run_brooks_motley(models::BmVariant::poisson, inputs, n);
}

// This model sets `applicability_run` and not `forecast`, since its evaluation uses the alpha of
// this one fit for the whole range of prefixes.
Step run_generalized_poisson(const ModelInputs& inputs, std::size_t n) {
    const models::GpnData data{inputs.values, inputs.lengths, inputs.found_before};
    const models::GpnEstimate estimate = gpn_fit(inputs, data.first(n));
    // Under Schick-Wolverton the exponent is a fixed setting and not a result, so 0 is stored in
    // its place.
    const bool has_alpha = inputs.gpn_weighting != GpnWeighting::schick_wolverton;
    Step step{
        .flag = estimate.flag,
        .estimates = {estimate.phi.value, estimate.total_faults.value,
                      has_alpha ? estimate.alpha : 0},
        .most_likely =
            without_bounds(gpn_count(estimate, data.corrected[n - 1], data.lengths[n - 1])),
        .predict = [=, &inputs] { return predict_generalized_poisson(estimate, data, inputs); },
        .applicability_run =
            [=](models::PrefixRange range) {
                return models::gpn_applicability_run(data, range, estimate.alpha);
            },
    };
    // The library has bounds for a given weighting only; with alpha estimated they stay missing.
    if (inputs.snapshot().is_maximum_likelihood() && estimate.flag == ResultFlag::success &&
        estimate.weighting != GpnWeighting::estimated_alpha) {
        // Alpha was not fitted here, so its bounds are 0, not missing.
        step.lower_bounds = {estimate.phi.lower, estimate.total_faults.lower, 0};
        step.upper_bounds = {estimate.phi.upper, estimate.total_faults.upper, 0};
    }
    return step;
}

Step run_nhpp_intervals(const ModelInputs& inputs, std::size_t n) {
    const models::IntervalData data{inputs.values, inputs.ends};
    // The routines must be listed in the order of the members of `IntervalProcess`.
    return interval_process_step(
        {models::npi_predict_interval, models::npi_predict_fitted, models::npi_forecast},
        models::npi_estimate(inputs.method, data.first(n)), inputs, n);
}

Step run_schneidewind(const ModelInputs& inputs, std::size_t n) {
    const auto estimate = models::sdw_estimate(inputs.first_values(n), inputs.sdw_options);
    Step step{
        .flag = estimate.flag,
        .estimates = {estimate.beta, estimate.alpha, estimate.total_faults},
        .predict = [=, &inputs] { return predict_schneidewind(estimate, inputs); },
    };
    if (estimate.flag == ResultFlag::success) {
        // `sdw_count` numbers the intervals from the first one the model uses: with `n` = 10 and 3
        // ignored, it is asked for interval 7.
        step.most_likely.value = sdw_count(estimate, n - inputs.snapshot().ignored_intervals());
    }
    // With any other treatment both evaluation functions stay empty, which leaves the model
    // unevaluated.
    if (inputs.sdw_options.treatment == SdwTreatment::all_intervals) {
        step.forecast = [=, &inputs] { return models::sdw_forecast(estimate, inputs.values, n); };
    }
    return step;
}

// `ssh_estimate` takes no estimation method, so the fit is the same under either one; the method
// only decides whether `interval_process_step` stores bounds.
Step run_yamada_s_shaped(const ModelInputs& inputs, std::size_t n) {
    const models::IntervalData data{inputs.values, inputs.ends};
    return interval_process_step(
        {models::ssh_predict_interval, models::ssh_predict_fitted, models::ssh_forecast},
        models::ssh_estimate(data.first(n)), inputs, n);
}

} // namespace execution
