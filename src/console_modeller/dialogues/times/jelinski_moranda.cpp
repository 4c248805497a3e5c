/*
 * Runs the Jelinski/Moranda dialogue: introduction, choice of method, estimates, then predictions.
 * Reliability and the time for further failures come from the model's own estimate, while target
 * intensity and failures in a period come from an exponential curve built from the same total and
 * rate. The fit is returned for each successful estimate, even if the guards withhold the
 * predictions.
 */
#include "models/times/jelinski_moranda.h"

#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"
#include "console_modeller/dialogues/times/exponential_decay.h"

namespace qolmar {
namespace {

Description description() {
    const Records assumptions{" ",
                              "    THE JELINSKI/MORANDA MODEL (1972) ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. IT STARTS WITH A FIXED, FINITE NUMBER OF FAULTS.",
                              "     3. EVERY FAULT IS EQUALLY LIKELY TO CAUSE A FAILURE.",
                              "     4. FAULTS ARE DETECTED INDEPENDENTLY OF EACH OTHER.",
                              "     5. THE HAZARD IS CONSTANT BETWEEN FAILURES, AND PROPORTIONAL",
                              "        TO THE NUMBER OF FAULTS REMAINING.",
                              "     6. EACH FAULT IS CORRECTED AT ONCE, WITHOUT ADDING NEW ONES."};
    return {"JELINSKI/MORANDA MODEL", {assumptions, needs_times()}};
}

void predict(Console& console, const models::JmEstimate& estimate, const ExponentialDecay& decay,
             std::size_t observed) {
    // The hazard stays constant until the next failure, so the chance of none is a plain
    // exponential. With an MTBNF of 20, a period of 10 gives e^-0.5, or about 0.61.
    const auto reliability = [&](double period) { return std::exp(-period / estimate.mtbnf); };
    const auto time_for = [&](int k) { return models::jm_predict_time(estimate, observed, k); };
    const auto testing_to = [&](double target) { return decay.testing_to(target); };
    // The curve's answer is capped at the faults that remain. With a total of 50, 40 found, a rate
    // of 0.01 and an elapsed time of 100, a very long period would give 50 / e = 18.4 failures on
    // the curve, but 10 is returned.
    const auto failures_in = [&](double period) { return decay.failures_in(period); };
    offer_predictions(console, {reliability_in_period(reliability),
                                time_for_failures(time_for, estimate.remaining_faults),
                                testing_to_intensity(decay.intensity(), testing_to),
                                failures_in_period(failures_in)});
}

Fit estimate_and_predict(Console& console, const Series& data, Method method) {
    const models::Series times = observations(data);
    const models::JmEstimate estimate = models::jm_estimate(method, times);
    if (!report_success(console, estimate.flag, method_name(method) + " MODEL")) {
        return std::nullopt;
    }

    // The elapsed time is the sum of all the times between failures, and the found faults are
    // their number. The current intensity below is read from this curve at that time, not computed
    // from the faults remaining, so it need not equal the rate times that number.
    const ExponentialDecay decay = decay_after(times, estimate.total_faults, estimate.phi);
    show(console, {" ", "   " + method_name(method) + " MODEL ESTIMATES ARE:",
                   estimate_line("PROPORTIONALITY CONSTANT", estimate.phi),
                   estimate_line("INIT. INTENSITY FUNCTION", estimate.initial_intensity),
                   estimate_line("CUR.  INTENSITY FUNCTION", decay.intensity()),
                   estimate_line("MTBNF", estimate.mtbnf),
                   estimate_line("TOTAL NUMBER OF FAULTS", estimate.total_faults),
                   estimate_line("# OF FAULTS REMAINING", estimate.remaining_faults),
                   estimate_line("PURIFICATION LEVEL", decay.found / decay.total)});

    // This guard runs before the condition and its result is stored, so that both guards can print
    // their reasons. Were both calls joined by &&, a refusal by the first would silence the
    // second.
    const bool faults_remain = guard_faults_remaining(console, estimate.remaining_faults);
    if (guard_mtbnf(console, estimate.mtbnf) && faults_remain) {
        predict(console, estimate, decay, times.size());
    }
    return time_model_fit(data, models::jm_predict_fitted(estimate, times));
}

} // namespace

void jelinski_moranda_menu(RunState& run, const Series& data) {
    if (!introduce(run.console, description())) {
        return;
    }
    offer_methods(run,
                  [&](Method method) { return estimate_and_predict(run.console, data, method); });
}

} // namespace qolmar
