/*
 * Runs the console dialogue for the logarithmic Poisson model of Musa and Okumoto. It has the same
 * course as a finite fault model, but there is no total to count down from, so nothing here speaks
 * of remaining faults. Instead the value of beta0 decides how far the dialogue goes: at one or
 * below, the expected time to a failure can't be computed, and the estimates are shown without
 * predictions or a fit. Above one, that expected time supplies both the current MTBNF and the
 * answers about further failures.
 */
#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"
#include "models/times/musa_okumoto.h"

#include <cmath>

namespace qolmar {
namespace {

using models::MoEstimate;

Description description() {
    const Records assumptions{" ",
                              "    THE LOGARITHMIC POISSON MODEL (MUSA AND OKUMOTO, 1984) ASSUMES",
                              "    THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. FAILURES ARE INDEPENDENT, AND THEIR NUMBER BY ANY TIME IS",
                              "        POISSON.",
                              "     3. THE INTENSITY FALLS EXPONENTIALLY WITH THE FAILURES SEEN:",
                              "        EARLY CORRECTIONS HELP MORE THAN LATE ONES.",
                              "     4. THE FAILURES EXPECTED GROW AS THE LOGARITHM OF THE TIME.",
                              "     5. THERE IS NO LIMIT TO THE TOTAL NUMBER OF FAILURES."};
    return {"MUSA (LOG) MODEL", {assumptions, needs_cpu_times()}};
}

// From the last failure to the time at which the model expects the `further`-th after it.
double time_to_failure(const MoEstimate& estimate, models::Series times, int further) {
    // Failures are counted from the start of testing, and the time already spent is taken off at
    // the end. With beta0 = 2, beta1 = 0.1, two failures seen and `further` = 1, the number is 3,
    // 0.5 to the power -3 is 8, and (8 - 1) / 0.1 = 70. If 40 units have passed, 30 are left.
    // Beta0 must be above 1, or the logarithm has no finite value. The expm1 and log1p forms keep
    // precision when beta0 is large.
    const double number = static_cast<double>(times.size()) + further;
    return std::expm1(-number * std::log1p(-1 / estimate.beta0)) / estimate.beta1 -
           models::sum(times);
}

void show_estimates(Console& console, const MoEstimate& estimate, models::Series times) {
    show(console, {" ", "   THE MAXIMUM LIKELIHOOD ESTIMATES ARE:",
                   estimate_line("BETA0 PARAMETER", estimate.beta0),
                   estimate_line("BETA1 PARAMETER", estimate.beta1),
                   estimate_line("INIT. INTENSITY FUNCTION", estimate.initial_intensity),
                   estimate_line("CUR.  INTENSITY FUNCTION", estimate.current_intensity)});
    // time_to_failure needs beta0 above one, so the MTBNF line is left out otherwise, while the
    // purification level is still shown.
    if (estimate.beta0 > 1) {
        show(console, {estimate_line("CUR.  MTBNF", time_to_failure(estimate, times, 1))});
    }
    // Without a finite total this can't be found over total, so it is computed as 1 - exp(-beta1 *
    // time): beta1 = 0.01 after 100 time units gives about 0.63. Using expm1 avoids losing digits
    // when the product is small.
    const double purification = -std::expm1(-estimate.beta1 * models::sum(times));
    show(console, {estimate_line("PURIFICATION LEVEL", purification)});
}

void predict(Console& console, const MoEstimate& estimate, models::Series times) {
    const auto failures_in = [&](double period) {
        // The model function takes a moment counted from the start of testing, not a length of
        // time, so a period of 10 after 250 units of testing is passed as 260.
        return models::mo_predict_failures(estimate, times, models::sum(times) + period);
    };
    const auto reliability = [&](double period) { return std::exp(-failures_in(period)); };
    const auto time_for = [&](int failures) { return time_to_failure(estimate, times, failures); };
    const auto testing_to = [&](double target) {
        return models::mo_predict_target(estimate, target);
    };
    // No upper limit goes with the number of failures here, since the model expects them to
    // continue without end.
    offer_predictions(console, {reliability_in_period(reliability), time_for_failures(time_for),
                                testing_to_intensity(estimate.current_intensity, testing_to),
                                failures_in_period(failures_in)});
}

Fit estimate_and_predict(Console& console, const Series& data) {
    const models::Series times = observations(data);
    const MoEstimate estimate = models::mo_estimate(times, models::sum(data.values));
    if (!report_success(console, estimate.flag, "MODEL")) {
        return std::nullopt;
    }

    show_estimates(console, estimate, times);
    // This test has to come before the guard below, which calls time_to_failure. Returning no fit
    // also means that there is nothing to analyse.
    if (estimate.beta0 <= 1) {
        show(console, {" ", " **FUTURE PREDICTIONS  AND PREDICTED TBFS  ARE NOT ALLOWED  BECAUSE",
                       "   THE BETA0 PARAMETER OF THE MODEL IS LESS THAN OR EQUAL TO ONE."});
        return std::nullopt;
    }
    // A refusal by this guard costs the user the predictions only; the fit is still returned.
    if (guard_mtbnf(console, time_to_failure(estimate, times, 1), "CURRENT MTBNF")) {
        predict(console, estimate, times);
    }
    return time_model_fit(data, models::mo_predict_fitted(estimate, times));
}

} // namespace

void musa_log_poisson_menu(RunState& run, const Series& data) {
    if (introduce(run.console, description())) {
        offer_fit_analysis(run, estimate_and_predict(run.console, data));
    }
}

} // namespace qolmar
