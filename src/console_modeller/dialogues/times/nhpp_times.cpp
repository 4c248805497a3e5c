/*
 * Runs the console dialogue for the NHPP model of Goel and Okumoto on times between failures. The
 * data are used in two forms: the model functions take running sums, the time of each failure
 * since the start, while the decay curve is built from the separate observations. Reliability
 * questions go to the model functions, and questions about intensity and expected failures go to
 * the curve. Predictions depend on the guard for remaining faults, but a successful estimation
 * yields a fit either way.
 */
#include "models/times/nhpp_times.h"

#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"
#include "console_modeller/dialogues/times/exponential_decay.h"

namespace qolmar {
namespace {

Description description() {
    const Records assumptions{" ",
                              "    THE NHPP MODEL (GOEL AND OKUMOTO, 1979) ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. ALL FAULTS ARE EQUALLY LIKELY TO BE DETECTED, AND ARE",
                              "        DETECTED INDEPENDENTLY OF EACH OTHER.",
                              "     3. THE NUMBER OF FAILURES BY ANY TIME IS POISSON, WITH A",
                              "        MEAN THAT APPROACHES A FINITE TOTAL.",
                              "     4. THE FAILURES EXPECTED IN A SHORT TIME ARE PROPORTIONAL TO",
                              "        THE NUMBER OF FAULTS NOT YET DETECTED."};
    return {"NHPP MODEL", {assumptions, needs_times()}};
}

Prediction time_to_reliability(const models::NhtbeEstimate& estimate,
                               models::Series failure_times) {
    // Two answers are needed for one result. The repeated question asks for the reliability, with
    // 0 and 1 as its limits, and the lambda then asks for the operational time before it can
    // compute the testing time.
    return repeated(
        {"THE TIME TO  REACH A SPECIFIED  RELIABILITY FOR A SPECIFIED", "OPERATIONAL TIME"},
        {"ENTER DESIRED RELIABILITY", {.above = 0, .below = 1}},
        [=](Console& console, double reliability) {
            const double period =
                ask_real(console, {"    ENTER SPECIFIED OPERATIONAL TIME."}, positive);
            const double time =
                models::nhtbe_predict_testing_time(estimate, failure_times, period, reliability);
            show_results(console, {testing_time_result(time)});
        });
}

Prediction time_to_intensity(const ExponentialDecay& decay) {
    // The current intensity goes into the question, while the target entered goes to the curve. Of
    // what testing_to returns, only the time is shown. The decay is captured by copy, so the
    // lambda doesn't depend on the caller's object.
    return repeated({"THE TIME TO REACH A DESIRED INTENSITY FUNCTION"},
                    intensity_question(decay.intensity()), [=](Console& console, double target) {
                        show_results(console, {testing_time_result(decay.testing_to(target).time)});
                    });
}

Fit estimate_and_predict(Console& console, const Series& data) {
    // Times between failures of 5, 3 and 4 become failure times of 5, 8 and 12. The vector is kept
    // to the end of the function because the predictions and the fitted values use it again.
    const std::vector<double> failure_times = models::running_sums(observations(data));
    const models::NhtbeEstimate estimate = models::nhtbe_estimate(failure_times);
    // This result has a message of its own, so it is dealt with before the general report on the
    // flag.
    if (estimate.flag == models::ResultFlag::not_appropriate) {
        show(console, {" ", " **THE DATA ARE NOT APPROPRIATE FOR THE MODEL. "});
        return std::nullopt;
    }
    if (!report_success(console, estimate.flag, "MODEL")) {
        return std::nullopt;
    }

    // Here the plain observations are passed, not the running sums. `a` serves as the total and
    // `b` as the rate for one fault, so a = 50 and b = 0.02 give an initial intensity of 1.
    const ExponentialDecay decay = decay_after(observations(data), estimate.a, estimate.b);
    show(console,
         {" ", "   MODEL ESTIMATES ARE:", estimate_line("PROPORTIONALITY CONSTANT", estimate.b),
          estimate_line("INIT. INTENSITY FUNCTION", estimate.a * estimate.b),
          estimate_line("CUR.  INTENSITY FUNCTION", decay.intensity()),
          estimate_line("TOTAL NUMBER OF FAULTS", estimate.a),
          estimate_line("# OF FAULTS REMAINING", decay.remaining()),
          estimate_line("PURIFICATION LEVEL", decay.found / decay.total)});

    if (guard_faults_remaining(console, decay.remaining())) {
        // The lambda refers to the local estimate and failure times, so it has to be used before
        // this block ends, as it is within the call below.
        const auto reliability = [&](double period) {
            return models::nhtbe_predict_reliability(estimate, failure_times, period);
        };
        const auto failures_in = [&](double period) { return decay.failures_in(period); };
        offer_predictions(console, {reliability_in_period(reliability),
                                    time_to_reliability(estimate, failure_times),
                                    time_to_intensity(decay), failures_in_period(failures_in)});
    }
    return time_model_fit(data, models::nhtbe_predict_fitted(estimate, failure_times));
}

} // namespace

void nhpp_tbf_menu(RunState& run, const Series& data) {
    if (introduce(run.console, description())) {
        offer_fit_analysis(run, estimate_and_predict(run.console, data));
    }
}

} // namespace qolmar
