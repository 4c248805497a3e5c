// The drivers of the models for times between failures.
#include "execution/drivers/driver.h"
#include "models/times/geometric.h"
#include "models/times/jelinski_moranda.h"
#include "models/times/littlewood_verrall.h"
#include "models/times/musa_basic.h"
#include "models/times/musa_okumoto.h"
#include "models/times/nhpp_times.h"

#include <cmath>

namespace execution {
namespace {

using models::ResultFlag;

// Limits the maximum likelihood search only; the least squares fit takes no limit.
constexpr int lv_max_iterations = 1000;

FinalFit final_fit(models::FittedTimes times) {
    return {.predictions = std::move(times.fitted),
            .u = std::move(times.u),
            .distance = times.distance};
}

// An intensity that is zero, negative or too small to store gives an infinite time, so callers can
// pass a used-up model without checking for division by zero.
double mean_time_at(double intensity) {
    return intensity > smallest_stored ? 1 / intensity : infinite;
}

// The u values are recomputed here, while the fitted times and the distance stay as the library
// gave them.
FinalFit predict_geometric(const models::GeoEstimate& estimate, const ModelInputs& inputs) {
    FinalFit fit = final_fit(models::geo_predict(estimate, inputs.values));
    // The u values go with the estimates as they are stored.
    double hazard = clamp_to_float(estimate.hazard.value);
    // The hazard is multiplied by k after each failure: with 0.1 and 0.9 the first three times are
    // judged at 0.1, 0.09 and 0.081. `-expm1(-x)` is 1 - exp(-x) without the loss of digits for
    // small x.
    for (std::size_t i = 0; i < fit.u.size(); ++i) {
        fit.u[i] = -std::expm1(-hazard * inputs.values[i]);
        hazard *= clamp_to_float(estimate.k.value);
    }
    // Point `i` has i - 1 failures before it, hence that power of k, the same factor that the loop
    // above reaches by repeated multiplication.
    add_predictions(fit, inputs, [&](std::size_t i) {
        return mean_time_at(
            clamp_to_float(estimate.hazard.value * std::pow(estimate.k.value, i - 1)));
    });
    return fit;
}

FinalFit predict_jelinski_moranda(const models::JmEstimate& estimate, const ModelInputs& inputs) {
    FinalFit fit = final_fit(models::jm_predict_fitted(estimate, inputs.values));
    add_predictions(fit, inputs, [&](std::size_t i) {
        // Before failure `i` there are total - (i - 1) faults left. With a total of 12.5, point 13
        // still has 0.5 and a finite time; point 14 has -0.5, which `mean_time_at` turns into
        // infinite.
        return mean_time_at(estimate.phi * (estimate.total_faults + 1 - static_cast<double>(i)));
    });
    return fit;
}

FinalFit predict_littlewood_verrall(const models::LvEstimate& estimate, const ModelInputs& inputs) {
    FinalFit fit = final_fit(models::lv_predict_fitted(estimate, inputs.values));
    // The library takes the number of failures already seen, so the first future point gives the
    // same value as the most likely one of the last step.
    add_predictions(fit, inputs,
                    [&](std::size_t i) { return models::lv_predict_mtbnf(estimate, i - 1); });
    return fit;
}

// Every predicted time is added to `elapsed` and so lengthens the next. With a total of 100, an
// initial time of 10 and 1000 elapsed, the exponent is 1 and the time about 27.2, and the next
// prediction starts from about 1027.2.
FinalFit predict_musa_basic(const models::MbEstimateOutputs& estimate, const ModelInputs& inputs) {
    FinalFit fit = final_fit(models::mb_predict_fitted(estimate, inputs.values));
    const double total = estimate.total_faults.value;
    const double initial_mtbnf = estimate.initial_mtbnf.value;
    double elapsed = inputs.ends.back();
    add_predictions(fit, inputs, [&](std::size_t i) -> double {
        // These tests also keep the division below from having a zero divisor, as a total of 0
        // already ends here.
        if (static_cast<double>(i + 1) >= total || initial_mtbnf == 0) {
            return infinite;
        }
        const double exponent = clamp_to_float(elapsed / (total * initial_mtbnf));
        const float time = clamp_to_float(initial_mtbnf * std::exp(exponent));
        elapsed += time;
        return time;
    });
    return fit;
}

FinalFit predict_musa_okumoto(const models::MoEstimate& estimate, const ModelInputs& inputs) {
    FinalFit fit = final_fit(models::mo_predict_fitted(estimate, inputs.values));
    add_predictions(fit, inputs,
                    [&](std::size_t i) { return models::mo_predict_mean_time(estimate, i - 1); });
    return fit;
}

// The model's time between failure `number`, seen at `time`, and the one `before` it.
double nhtbe_time_between(const models::NhtbeEstimate& estimate, std::size_t number, double before,
                          double time) {
    // `run_nhpp_tbe` calls this whether or not the fit succeeded, so unusable estimates must be
    // caught here before the library is asked for failure times.
    if (estimate.flag != ResultFlag::success || estimate.a == 0 || estimate.b == 0) {
        return infinite;
    }
    return models::nhtbe_failure_time(estimate, number, time) -
           models::nhtbe_failure_time(estimate, number - 1, before);
}

FinalFit predict_nhpp_tbe(const models::NhtbeEstimate& estimate, const ModelInputs& inputs) {
    FinalFit fit = final_fit(models::nhtbe_predict_fitted(estimate, inputs.ends));
    // The last two failure times start the recursion, so the range needs at least two points.
    double before = inputs.ends[inputs.ends.size() - 2];
    double elapsed = inputs.ends.back();
    add_predictions(fit, inputs, [&](std::size_t i) -> double {
        // With a = 12.5, point 11 is still predicted and point 12 is infinite. As `i` only grows,
        // all later points are infinite too, and it does not matter that the two times are no
        // longer advanced.
        if (estimate.a - static_cast<double>(i) <= 1) {
            return infinite;
        }
        const float time = clamp_to_float(nhtbe_time_between(estimate, i, before, elapsed));
        // `before` must take the old `elapsed` before the new time is added, or both would name
        // the same failure in the next call.
        before = elapsed;
        elapsed += time;
        return time;
    });
    return fit;
}

} // namespace

Step run_geometric(const ModelInputs& inputs, std::size_t n) {
    const auto estimate = models::geo_estimate(inputs.method, inputs.first_values(n));
    Step step{
        .flag = estimate.flag,
        .estimates = {estimate.k.value, estimate.hazard.value, estimate.purification.value},
        .most_likely = without_bounds(estimate.mtbnf.value),
        .predict = [=, &inputs] { return predict_geometric(estimate, inputs); },
        .forecast = [=, &inputs] { return models::geo_forecast(estimate, inputs.values, n); },
    };
    // Bounds are filled in under maximum likelihood only, and the most likely value is then
    // replaced by the one that carries its own. Otherwise they all stay missing.
    if (inputs.snapshot().is_maximum_likelihood()) {
        step.lower_bounds = {estimate.k.lower, estimate.hazard.lower, estimate.purification.lower};
        step.upper_bounds = {estimate.k.upper, estimate.hazard.upper, estimate.purification.upper};
        step.most_likely = estimate.mtbnf;
    }
    return step;
}

Step run_jelinski_moranda(const ModelInputs& inputs, std::size_t n) {
    const auto estimate = models::jm_estimate(inputs.method, inputs.first_values(n));
    return {
        .flag = estimate.flag,
        .estimates = {estimate.phi, estimate.current_intensity, estimate.total_faults},
        .most_likely = without_bounds(estimate.mtbnf),
        .predict = [=, &inputs] { return predict_jelinski_moranda(estimate, inputs); },
        .forecast = [=, &inputs] { return models::jm_forecast(estimate, inputs.values, n); },
    };
}

Step run_littlewood_verrall(const ModelInputs& inputs, std::size_t n) {
    const models::Series times = inputs.first_values(n);
    const models::LvForm form = inputs.lv_form;
    // The two methods have separate routines in the library, so the choice is made here and
    // `inputs.method` is not used.
    const auto estimate = inputs.snapshot().is_maximum_likelihood()
                              ? models::lv_best_estimate(times, form, lv_max_iterations)
                              : models::lv_estimate_least_squares(times, form);
    return {
        .flag = estimate.flag,
        .estimates = {estimate.alpha, estimate.beta0, estimate.beta1},
        .most_likely = without_bounds(models::lv_predict_mtbnf(estimate, n)),
        .predict = [=, &inputs] { return predict_littlewood_verrall(estimate, inputs); },
        // Evaluated under maximum likelihood only, so these are the fits that the library's own
        // analyses would make.
        .forecast = [=, &inputs] { return models::lv_forecast(estimate, inputs.values, n); },
    };
}

Step run_musa_basic(const ModelInputs& inputs, std::size_t n) {
    const auto estimate = models::mb_estimate(inputs.first_values(n), 0);
    const models::Bounded& total = estimate.total_faults;
    const models::Bounded& mtbnf = estimate.initial_mtbnf;
    Step step{
        .flag = estimate.flag,
        .estimates = {total.value, mtbnf.value, estimate.initial_intensity},
        .most_likely = without_bounds(mean_time_at(estimate.current_intensity)),
        .predict = [=, &inputs] { return predict_musa_basic(estimate, inputs); },
        .forecast = [=, &inputs] { return models::mb_forecast(estimate, inputs.values, n); },
    };
    // The estimator itself reports whether it found bounds. The initial intensity has none in
    // either case.
    if (estimate.has_mtbnf_bounds) {
        step.lower_bounds = {total.lower, mtbnf.lower, missing};
        step.upper_bounds = {total.upper, mtbnf.upper, missing};
    }
    return step;
}

Step run_musa_okumoto(const ModelInputs& inputs, std::size_t n) {
    // Besides the times, the estimator gets the time elapsed up to failure `n`, which `ends`
    // already holds.
    const auto estimate = models::mo_estimate(inputs.first_values(n), inputs.ends[n - 1]);
    return {
        .flag = estimate.flag,
        .estimates = {estimate.beta0, estimate.beta1, estimate.initial_intensity},
        .most_likely = without_bounds(mean_time_at(estimate.current_intensity)),
        .predict = [=, &inputs] { return predict_musa_okumoto(estimate, inputs); },
        .forecast = [=, &inputs] { return models::mo_forecast(estimate, inputs.values, n); },
    };
}

Step run_nhpp_tbe(const ModelInputs& inputs, std::size_t n) {
    const models::Series times = inputs.ends;
    const auto estimate = models::nhtbe_estimate(times.first(n));
    // An a of 0 is stored as infinite, matching the infinite time that `nhtbe_time_between` gives
    // for it. Reading `times[n - 2]` relies on `n` being at least two.
    return {
        .flag = estimate.flag,
        .estimates = {estimate.b, estimate.a == 0 ? infinite : estimate.a, missing},
        .most_likely = without_bounds(nhtbe_time_between(estimate, n, times[n - 2], times[n - 1])),
        .predict = [=, &inputs] { return predict_nhpp_tbe(estimate, inputs); },
        .forecast = [=] { return models::nhtbe_forecast(estimate, times, n); },
    };
}

} // namespace execution
