/*
 * Runs the geometric model's dialogue: introduction, choice of method, estimates, then
 * predictions. The hazard estimate is first recast as a smooth intensity over time, and both the
 * printed intensities and two of the three predictions rest on that curve. The third, the time for
 * further failures, starts from the estimated MTBNF instead. A failed estimate yields no fit, but
 * refused predictions still leave one.
 */
#include "models/times/geometric.h"

#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"

#include <cmath>

namespace qolmar {
namespace {

Description description() {
    const Records assumptions{" ",
                              "    THE GEOMETRIC MODEL (MORANDA, 1975) ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. FAULTS ARE DETECTED INDEPENDENTLY, THE WORST ONES FIRST.",
                              "     3. THE HAZARD IS CONSTANT BETWEEN FAILURES, AND FALLS BY THE",
                              "        SAME FACTOR AT EACH OF THEM.",
                              "     4. THERE IS AN INFINITE NUMBER OF TOTAL FAULTS."};
    return {"GEOMETRIC MODEL", {assumptions + needs_times()}};
}

// Over time, the intensity is initial / (1 + initial t / scale).
struct Intensity {
    double initial = 0;
    double current = 0;
    double scale = 0; // the failures that it takes to divide the intensity by e
};

// The curve is chosen so that one more failure multiplies the intensity by k. With k = 0.5 the
// scale is 1 / ln 2 = 1.44 failures, and e^(-1 / 1.44) is 0.5 again. The scale is positive only
// for k below one.
Intensity intensity_of(const models::GeoEstimate& estimate, double elapsed) {
    const double initial = estimate.hazard.value / estimate.k.value;
    const double scale = -1 / std::log(estimate.k.value);
    return {initial, initial / (1 + initial * elapsed / scale), scale};
}

void show_estimates(Console& console, Method method, const models::GeoEstimate& estimate,
                    const Intensity& intensity) {
    // Only maximum likelihood shows the bounds, so the note that explains the parentheses depends
    // on the same flag.
    const bool bounds = method == Method::maximum_likelihood;
    show(console, {" ", "   " + method_name(method) + " MODEL ESTIMATES ARE:"});
    if (bounds) {
        show(console, {confidence_note});
    }
    show(console, {estimate_line("PROPORTIONALITY CONSTANT", estimate.k, bounds),
                   estimate_line("HAZARD RATE PARAMETER", estimate.hazard, bounds),
                   estimate_line("INIT. INTENSITY FUNCTION", intensity.initial),
                   estimate_line("CUR.  INTENSITY FUNCTION", intensity.current),
                   estimate_line("MTBNF", estimate.mtbnf, bounds),
                   estimate_line("PURIFICATION LEVEL", estimate.purification, bounds)});
}

// The three lambdas refer to the estimate and to the intensity, so the predictions must not be
// kept after this function returns.
void predict(Console& console, const models::GeoEstimate& estimate, const Intensity& intensity) {
    // Each mean time is the one before it divided by k: a geometric series.
    const auto time_for = [&](int failures) {
        // This is the sum mtbnf (k^-n - 1) / (k^-1 - 1). With an MTBNF of 10, k = 0.5 and three
        // failures it gives 10 * 7 / 1 = 70, which is 10 + 20 + 40. The expm1 calls keep their
        // precision when k is close to one.
        return estimate.mtbnf.value * std::expm1(failures / intensity.scale) /
               std::expm1(1 / intensity.scale);
    };
    const auto testing_to = [&](double target) {
        // The reciprocal of the intensity grows linearly with time, and its logarithm falls
        // linearly with the failures. With scale 10, going from 2 to 1 takes 10 ln 2 = 6.93
        // failures and 10 (1 - 0.5) = 5 units of time.
        return models::FurtherTesting{
            .failures = intensity.scale * std::log(intensity.current / target),
            .time = intensity.scale * (1 / target - 1 / intensity.current)};
    };
    const auto failures_in = [&](double period) {
        return intensity.scale * std::log1p(intensity.current * period / intensity.scale);
    };
    // No number of remaining faults is passed, because the model assumes an infinite total and so
    // K has no such limit.
    offer_predictions(console, {time_for_failures(time_for),
                                testing_to_intensity(intensity.current, testing_to),
                                failures_in_period(failures_in)});
}

Fit estimate_and_predict(Console& console, const Series& data, Method method) {
    const models::Series times = observations(data);
    const models::GeoEstimate estimate = models::geo_estimate(method, times);
    if (!report_success(console, estimate.flag, method_name(method) + " MODEL")) {
        return std::nullopt;
    }

    const Intensity intensity = intensity_of(estimate, models::sum(times));
    show_estimates(console, method, estimate, intensity);
    if (guard_mtbnf(console, estimate.mtbnf.value)) {
        predict(console, estimate, intensity);
    }
    return time_model_fit(data, models::geo_predict(estimate, times));
}

} // namespace

void geometric_menu(RunState& run, const Series& data) {
    if (!introduce(run.console, description())) {
        return;
    }
    offer_methods(run,
                  [&](Method method) { return estimate_and_predict(run.console, data, method); });
}

} // namespace qolmar
