/*
 * Runs the console dialogue for the Musa basic execution time model, from its assumptions through
 * estimates and predictions to a fit that the analyses can use. Estimation starts only when the
 * introduction returns true, and a failed estimation ends in an empty Fit. The estimates then take
 * two paths: turned into an ExponentialDecay they drive most of the predictions, while the MTBNF
 * target and the calendar time component take them directly. The fitted values don't depend on
 * whether predictions were possible.
 */
#include "models/times/musa_basic.h"

#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"
#include "console_modeller/dialogues/times/calendar_time.h"
#include "console_modeller/dialogues/times/exponential_decay.h"

namespace qolmar {
namespace {

using models::MbEstimateOutputs;

Description description() {
    const Records assumptions{" ",
                              "    THE BASIC EXECUTION TIME MODEL (MUSA, 1975) ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. FAULTS ARE DETECTED INDEPENDENTLY OF EACH OTHER.",
                              "     3. EVERY FAILURE IS OBSERVED.",
                              "     4. THE NUMBER OF FAILURES BY ANY EXECUTION TIME IS POISSON,",
                              "        WITH A MEAN THAT APPROACHES A FINITE TOTAL.",
                              "     5. THE INTENSITY IS PROPORTIONAL TO THE FAULTS REMAINING.",
                              "     6. FAULTS ARE CORRECTED AT THE RATE AT WHICH FAILURES OCCUR."};
    return {"MUSA (BASIC) MODEL", {assumptions, needs_cpu_times()}};
}

// The purification level is the share of the estimated faults that testing has found: 45 found out
// of an estimated 50 gives 0.9. `found` isn't part of the estimate, so the caller has to pass the
// count that belongs to the same data.
void show_estimates(Console& console, const MbEstimateOutputs& estimate, double found) {
    show(console,
         {" ", "   THE MAXIMUM LIKELIHOOD ESTIMATES ARE:", confidence_note,
          estimate_line("INIT. INTENSITY FUNCTION", estimate.initial_intensity),
          estimate_line("CUR.  INTENSITY FUNCTION", estimate.current_intensity),
          estimate_line("INIT. MTBNF", estimate.initial_mtbnf, estimate.has_mtbnf_bounds),
          estimate_line("CUR.  MTBNF", estimate.current_mtbnf),
          estimate_line("TOTAL NUMBER OF FAULTS", estimate.total_faults),
          estimate_line("# OF FAULTS REMAINING", faults_remaining(estimate.total_faults, found)),
          estimate_line("PURIFICATION LEVEL", found / estimate.total_faults.value)});
}

// Each failure takes the MTBNF of the moment when the one before it is expected.
double time_to_failure(ExponentialDecay decay, int further) {
    double total = 0;
    for (int failure = 0; failure < further; ++failure) {
        // The decay came in by value, so moving its elapsed time leaves the caller's curve alone.
        // An intensity of 0.5 gives a step of 2 time units, and the next intensity is then read 2
        // units later. With `further` at zero the loop is skipped and the result is 0.
        const double mtbnf = 1 / decay.intensity();
        total += mtbnf;
        decay.elapsed += mtbnf;
    }
    return total;
}

Prediction testing_to_mtbnf(const MbEstimateOutputs& estimate, std::size_t observed) {
    // The current MTBNF is both printed in the question and set as its lower bound, so the two
    // have to stay the same value. The lambda captures by copy because it is called after this
    // function has returned.
    return repeated({"THE TIME AND NUMBER OF FAILURES TO REACH A DESIRED MTBNF"},
                    {"ENTER DESIRED MTBNF (GREATER THAN" + short_real(estimate.current_mtbnf) + ")",
                     {.above = estimate.current_mtbnf}},
                    [=](Console& console, double desired) {
                        show_further_testing(
                            console, models::mb_predict_target(estimate, observed, desired));
                    });
}

void predict(Console& console, const MbEstimateOutputs& estimate, const ExponentialDecay& decay,
             std::size_t observed) {
    // These lambdas refer to `decay` instead of copying it, so they may be called only while this
    // function is running. For a Poisson count with mean m the chance of no failure is exp(-m):
    // 0.5 expected failures give a reliability of about 0.61.
    const auto reliability = [&](double period) {
        return std::exp(-decay.mean_failures_in(period));
    };
    const auto time_for = [&](int failures) { return time_to_failure(decay, failures); };
    const auto testing_to = [&](double target) { return decay.testing_to(target); };
    const auto failures_in = [&](double period) { return decay.failures_in(period); };
    offer_predictions(console,
                      {reliability_in_period(reliability),
                       time_for_failures(time_for, decay.remaining()),
                       testing_to_intensity(decay.intensity(), testing_to),
                       testing_to_mtbnf(estimate, observed), failures_in_period(failures_in)});
}

Fit estimate_and_predict(Console& console, const Series& data) {
    const models::Series times = observations(data);
    const MbEstimateOutputs estimate = models::mb_estimate(times, failure_free_time(data));
    // The total is used as a divisor below, so the flag has to be checked before any estimate is
    // used.
    if (!report_success(console, estimate.flag, "MODEL")) {
        return std::nullopt;
    }

    const double total = estimate.total_faults.value;
    // Intensity is proportional to the faults remaining, and at the start that is all of them, so
    // the rate for one fault is the initial intensity over the total: 2 failures per time unit and
    // 100 faults give 0.02.
    const ExponentialDecay decay = decay_after(times, total, estimate.initial_intensity / total);
    show_estimates(console, estimate, decay.found);
    // The second guard runs only if the first one passes. The calendar time question sits inside
    // the same condition, so it too is skipped when either guard refuses.
    if (guard_faults_remaining(console, decay.remaining()) &&
        guard_mtbnf(console, estimate.current_mtbnf, "CURRENT MTBNF")) {
        predict(console, estimate, decay, times.size());
        if (ask_yes(console,
                    {" ", "   ENTER ONE TO WORK WITH CALENDAR TIME COMPONENT; ELSE ZERO."})) {
            calendar_time_component(console, data, estimate);
        }
    }
    return time_model_fit(data, models::mb_predict_fitted(estimate, times));
}

} // namespace

void musa_basic_menu(RunState& run, const Series& data) {
    if (introduce(run.console, description())) {
        offer_fit_analysis(run, estimate_and_predict(run.console, data));
    }
}

} // namespace qolmar
