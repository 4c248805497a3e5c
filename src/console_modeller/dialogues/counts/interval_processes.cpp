// The NHPP and S-shaped dialogues: two Poisson processes that differ only in their mean.
#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"
#include "models/counts/nhpp_intervals.h"
#include "models/counts/s_shaped.h"

namespace qolmar {
namespace {

using models::IntervalEstimate;

Description nhpp_description() {
    const Records assumptions{" ",
                              "    THE NHPP MODEL FOR INTERVAL DATA (GOEL AND OKUMOTO, 1979)",
                              "    ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. THE FAULT COUNTS OF THE INTERVALS ARE INDEPENDENT.",
                              "     3. ALL FAULTS ARE EQUALLY LIKELY TO BE DETECTED.",
                              "     4. THE NUMBER OF FAULTS DETECTED BY ANY TIME IS POISSON,",
                              "        WITH A MEAN THAT APPROACHES A FINITE TOTAL.",
                              "     5. THE RATE OF DETECTION IS PROPORTIONAL TO THE NUMBER OF",
                              "        FAULTS NOT YET DETECTED."};
    return {"NHPP MODEL", {assumptions, needs_counts_and_lengths()}};
}

// The mean in assumption 5 is 0 at T = 0 and, for a positive B, approaches A. At B * T = 1 it is A
// * (1 - 2 * EXP(-1)), about 0.26 of A.
Description s_shaped_description() {
    const Records assumptions{" ",
                              "    THE S-SHAPED MODEL (YAMADA, OHBA AND OSAKI, 1983) ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. FAULTS CAUSE FAILURES AT RANDOM, AND INDEPENDENTLY.",
                              "     3. THE INITIAL NUMBER OF FAULTS IS RANDOM, BUT FINITE.",
                              "     4. A FAULT IS COUNTED ONLY ONCE IT HAS BEEN ISOLATED, SO THE",
                              "        COUNTS FIRST RISE AND THEN FALL.",
                              "     5. THE FAULTS EXPECTED BY TIME T ARE",
                              "        A * (1 - (1 + B * T) * EXP(-B * T)).",
                              "     6. FAULTS ARE CORRECTED WITHOUT ADDING NEW ONES."};
    return {"S-SHAPED MODEL", {assumptions, needs_counts_and_lengths()}};
}

// Returns the faults remaining.
double show_estimates(Console& console, const std::string& model, const IntervalEstimate& estimate,
                      models::Series counts, bool bounds) {
    // The bounds of this value are used only for the line shown below; the callers get the plain
    // value for their predictions.
    const models::Bounded remaining = faults_remaining(estimate.a, models::sum(counts));
    show(console, {" ", "   " + model + " ESTIMATES ARE:"});
    if (bounds) {
        show(console, {confidence_note});
    }
    show(console, {estimate_line("PROPORTIONALITY CONSTANT", estimate.b, bounds),
                   estimate_line("TOTAL NUMBER OF FAULTS", estimate.a, bounds),
                   estimate_line("# OF FAULTS REMAINING", remaining, bounds)});
    return remaining.value;
}

// Here one period length serves for all the values of M.
Prediction periods_of_one_length(RunState& run, double remaining, const Formula& faults_in) {
    // Builds the prediction for one given length. It copies `remaining` and `faults_in`, because
    // the closure is kept in the returned `Prediction` and runs after this function has ended;
    // `run` is held by reference and must outlive it.
    const auto periods_of = [&run, remaining, faults_in](double length) {
        // `length` has to be copied: it is a parameter of `periods_of`, which has already returned
        // when the inner dialogue runs. The captured `faults_in` lives in the closure itself, so a
        // reference is enough.
        return periods_for_faults(remaining, [&, length](Console& console, double target) {
            count_periods(console, run.program_maximum, target, length, faults_in);
        });
    };
    // The title is supplied separately, since the real prediction is built only after the user has
    // chosen this entry and typed a length. The dialogue of that temporary then runs at once.
    return {periods_for_faults_title(),
            [=](Console& console) { periods_of(ask_period_length(console)).dialogue(console); }};
}

std::vector<Prediction> fault_predictions(RunState& run, double remaining,
                                          const Formula& faults_in) {
    // Captured by value, as the returned predictions outlive the parameters of this function.
    const auto faults = [=](Console& console, double length) {
        show_faults_expected(console, faults_in(length), remaining);
    };
    return {faults_in_next_period(faults), periods_of_one_length(run, remaining, faults_in)};
}

Fit run_nhpp(RunState& run, const Series& data, Method method) {
    // The model works with the time elapsed at the end of each period, not with lengths: 2, 3 and
    // 5 become 2, 5 and 10. The next period therefore starts at `ends.back()`, here 10.
    const std::vector<double> ends = models::running_sums(data.lengths);
    const IntervalEstimate estimate = models::npi_estimate(method, {data.values, ends});
    const std::string model = method_name(method) + " MODEL";
    if (!report_success(run.console, estimate.flag, model)) {
        return std::nullopt;
    }

    // Only maximum likelihood estimates are shown with confidence bounds.
    const double remaining = show_estimates(run.console, model, estimate, data.values,
                                            method == Method::maximum_likelihood);
    // Refers to `estimate` and `ends`, and copies of it in the predictions still do. They must
    // therefore be used up before this function returns, as they are below.
    const auto faults_in = [&](double length) {
        return models::npi_predict_interval(estimate.a.value, estimate.b.value, ends.back(),
                                            length);
    };
    // If the check fails, the predictions are left out but the fit is still returned.
    if (guard_faults_remaining(run.console, remaining)) {
        offer_predictions(run.console, fault_predictions(run, remaining, faults_in));
    }
    return ModelFitRecord{data, models::npi_predict_fitted(estimate, ends)};
}

Prediction s_shaped_reliability(const IntervalEstimate& estimate, double now) {
    // The lambda takes copies of the estimate and of `now`, the time at which the projected period
    // begins, so it does not depend on the caller's variables.
    return repeated({"THE SOFTWARE RELIABILITY IN THE NEXT PERIOD"},
                    {"ENTER PROJECTED LENGTH OF THE PERIOD"}, [=](Console& console, double length) {
                        const double reliability = models::ssh_predict_reliability(
                            estimate.a.value, estimate.b.value, now, length);
                        // The label is split over two lines: the word broken off here goes on in
                        // the line with the result.
                        show(console, {"    PROB. OF OPERATION WITH- "});
                        show_results(console, {{" OUT FAILURE IN PERIOD   ", reliability}});
                    });
}

// There is a single estimation method here, so no method is passed in, the messages say just
// "MODEL", and the bounds are always shown.
Fit run_s_shaped(RunState& run, const Series& data) {
    const std::vector<double> ends = models::running_sums(data.lengths);
    const IntervalEstimate estimate = models::ssh_estimate({data.values, ends});
    if (!report_success(run.console, estimate.flag, "MODEL")) {
        return std::nullopt;
    }

    const double remaining = show_estimates(run.console, "MODEL", estimate, data.values, true);
    const auto faults_in = [&](double length) {
        return models::ssh_predict_interval(estimate.a.value, estimate.b.value, ends.back(),
                                            length);
    };
    if (guard_faults_remaining(run.console, remaining)) {
        std::vector<Prediction> predictions = fault_predictions(run, remaining, faults_in);
        // Added after the two predictions shared with the NHPP model, so it comes last in the
        // list. It starts from the end of the last period.
        predictions.push_back(s_shaped_reliability(estimate, ends.back()));
        offer_predictions(run.console, predictions);
    }
    return ModelFitRecord{data, models::ssh_predict_fitted(estimate, ends)};
}

} // namespace

void nhpp_counts_menu(RunState& run, const Series& data) {
    if (introduce(run.console, nhpp_description())) {
        // The callback runs a complete fit for the method it is given, so trying another method
        // starts again from the same data.
        offer_methods(run, [&](Method method) { return run_nhpp(run, data, method); });
    }
}

void s_shaped_menu(RunState& run, const Series& data) {
    if (introduce(run.console, s_shaped_description())) {
        // With no method to choose, the model is fitted once and its result goes directly to the
        // analysis, even when it is empty.
        offer_fit_analysis(run, run_s_shaped(run, data));
    }
}

} // namespace qolmar
