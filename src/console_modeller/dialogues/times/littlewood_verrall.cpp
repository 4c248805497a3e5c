/*
 * Runs the Littlewood/Verrall dialogue, which asks for the form of phi and, for maximum
 * likelihood, a starting point and an iteration limit. The helpers turn alpha, beta0 and beta1
 * into expected failures and intensity, and the report and the predictions share them. Values that
 * the estimates cannot supply travel as not-a-number instead of as errors. A fit is returned only
 * if the estimate succeeded, alpha is above one and no fitted time is negative.
 */
#include "models/times/littlewood_verrall.h"

#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"

#include <algorithm>
#include <cmath>

namespace qolmar {
namespace {

using models::LvEstimate;
using models::LvForm;
using models::ResultFlag;

Description description() {
    const Records assumptions{" ",
                              "    THE LITTLEWOOD AND VERRALL MODEL (1973) ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. THE TIMES BETWEEN FAILURES ARE INDEPENDENT, EACH OF THEM",
                              "        EXPONENTIAL WITH A FAILURE RATE OF ITS OWN.",
                              "     3. A CORRECTION MAY MAKE THE SOFTWARE BETTER OR WORSE, SO THE",
                              "        I-TH RATE IS RANDOM TOO: IT HAS A GAMMA DISTRIBUTION WITH",
                              "        PARAMETERS ALPHA AND PHI(I)."};
    const Records growth{" ", "     4. PHI(I) IS LINEAR OR QUADRATIC IN I. THE FASTER IT GROWS,",
                         "        THE BETTER THE CORRECTIONS ARE ON AVERAGE."};
    return {"LITTLEWOOD & VERRALL MODEL", {assumptions, growth + needs_times()}};
}

// The failures m expected by time t solve (alpha - 1) t = beta0 m + beta1 m^(form + 1) / (form +
// 1). That has no meaning without a finite mean time, so for alpha <= 1 the result is not a number.
double failures_by(const LvEstimate& estimate, double time) {
    if (estimate.alpha <= 1) {
        return NAN;
    }
    const double work = (estimate.alpha - 1) * time;
    const double beta0 = estimate.beta0;
    const double beta1 = estimate.beta1;
    if (estimate.form == LvForm::linear) {
        // With beta0 = 3, beta1 = 2 and work = 10 the root is 7 and the result 20 / 10 = 2, which
        // checks as 3 * 2 + 2 * 4 / 2 = 10. If beta1 is negative and the work is more than the
        // falling line can ever add up to, the root is not a number, and neither is the result.
        const double root = std::sqrt(beta0 * beta0 + 2 * beta1 * work);
        // Both branches are the same solution. The first avoids subtracting two nearly equal
        // numbers and still works when beta1 is zero; the second is for beta0 of zero or less,
        // where the subtraction is really an addition.
        return beta0 > 0 ? 2 * work / (root + beta0) : (root - beta0) / beta1;
    }
    // Cardano's m = u - v, where u v = p, as (u^3 - v^3) / (u^2 + u v + v^2): nothing cancels.
    const double p = beta0 / beta1;
    // The cubic becomes m^3 + 3 p m = 2 half. With beta0 = beta1 = 1 and work = 4/3, p is 1, half
    // is 2, u is 1.618 and v is 0.618, so the result is 4 / (2.618 + 1 + 0.382) = 1.
    const double half = 1.5 * work / beta1;
    const double u = std::cbrt(half + std::sqrt(half * half + p * p * p));
    const double v = p / u;
    return 2 * half / (u * u + p + v * v);
}

// The reciprocal of the mean time between failures, after a number of them.
double intensity_after(const LvEstimate& estimate, double failures) {
    // The value of the form serves directly as the exponent: 1 for linear, 2 for quadratic.
    const double phi =
        estimate.beta0 + estimate.beta1 * std::pow(failures, static_cast<int>(estimate.form));
    // With alpha = 3 and phi = 7 the intensity is 2 / 7. A failure count that is not a number
    // makes phi one too, which fails the comparison, so it passes through as not-a-number.
    return estimate.alpha > 1 && phi >= 0 ? (estimate.alpha - 1) / phi : NAN;
}

double intensity_at(const LvEstimate& estimate, double time) {
    return intensity_after(estimate, failures_by(estimate, time));
}

LvForm ask_form(Console& console) {
    return static_cast<LvForm>(
        ask_integer(console,
                    {" ", "   WHICH FUNCTION IS DESIRED TO BE USED AS THE  PHI(I) IN THE GAMMA",
                     "   DISTRIBUTION?  GAMMA IS USED AS THE PRIOR  WITH PARAMETERS ALPHA",
                     "   AND PHI(I)", "", "    1. PHI(I) = BETA(0) + BETA(1) * I    (LINEAR)",
                     "   OR", "    2. PHI(I) = BETA(0) + BETA(1) * I**2 (QUADRATIC)."},
                    {.at_least = 1, .at_most = 2}));
}

models::LvStart ask_start(Console& console, models::LvStart usual) {
    if (!wants_other_start(console, {estimate_line("BETA(0)", usual.beta0),
                                     estimate_line("BETA(1)", usual.beta1)})) {
        return usual;
    }
    // The prompt spells these limits out as text, so a change to either constant has to be made
    // there as well. The answers are read in the order beta0, beta1.
    const Allowed beta{.at_least = least_start, .at_most = greatest_start};
    const std::vector<double> typed =
        ask_numbers(console,
                    {"    ENTER INITIAL ESTIMATES FOR BETA(0) AND BETA(1)",
                     "    (BETWEEN 0.10000E-06 AND 0.10000E+08)."},
                    {beta, beta});
    return {typed[0], typed[1]};
}

LvEstimate ask_and_estimate(Console& console, models::Series times, Method method) {
    const LvForm form = ask_form(console);
    if (method == Method::least_squares) {
        return models::lv_estimate_least_squares(times, form);
    }
    // The start is asked for in a statement of its own. C++ does not fix the order in which
    // arguments are evaluated, so inside the call below this question could come after the one
    // about iterations.
    const models::LvStart start = ask_start(console, models::lv_regression_start(times, form));
    return models::lv_estimate(times, form, start, ask_iteration_maximum(console));
}

// The initial intensity is taken after zero failures, where phi is just beta0. This block is
// printed before alpha is checked, so with alpha of one or less both intensities are not a number.
Records estimate_block(const LvEstimate& estimate, models::Series times) {
    return {estimate_line("ALPHA", estimate.alpha),
            estimate_line("BETA(0)", estimate.beta0),
            estimate_line("BETA(1)", estimate.beta1),
            "    FUNCTION EVALUATED AT    ",
            estimate_line(" THESE POINTS", estimate.objective),
            estimate_line("INIT. INTENSITY FUNCTION", intensity_after(estimate, 0)),
            estimate_line("CUR.  INTENSITY FUNCTION", intensity_at(estimate, models::sum(times))),
            estimate_line("MTBNF", models::lv_predict_mtbnf(estimate, times.size()))};
}

// True if the estimate succeeded.
bool report(Console& console, Method method, const LvEstimate& estimate, models::Series times) {
    switch (estimate.flag) {
    case ResultFlag::success:
        show(console, {" ", method == Method::least_squares
                                ? "   LS MODEL ESTIMATES ARE:"
                                : "   ML MODEL ESTIMATES AFTER" +
                                      integer_field(estimate.iterations) + " ITERATIONS ARE:"});
        show(console, estimate_block(estimate, times));
        return true;
    // The last estimates are shown for information, but the result is false, so they lead to no
    // predictions and no fit.
    case ResultFlag::iteration_limit:
        show(console, {" ", iteration_limit_note, "   FINAL ML MODEL ESTIMATES:"});
        show(console, estimate_block(estimate, times));
        return false;
    case ResultFlag::trust_region_failed:
        show(console, {" ", " **THE TRUST REGION COULD NOT BE ADJUSTED PROPERLY IN THE ML MODEL."});
        return false;
    // This flag is handled here because for this model it stands for a negative initial MTBNF; the
    // shared report would speak of a total number of faults instead. Flags without a case of their
    // own do go to the shared report.
    case ResultFlag::too_few_faults:
        show(console, {" ", " **THE ESTIMATES OF THE " + method_name(method) + " MODEL PARAMETERS:",
                       "    BETA(0)" + short_real(estimate.beta0) + " AND BETA(1)" +
                           short_real(estimate.beta1),
                       "   RESULTED IN A NEGATIVE ESTIMATE FOR THE INITIAL MTBNF. THE MODEL",
                       "   THUS CANNOT BE APPLIED FOR THIS DATA SET."});
        return false;
    default:
        return report_success(console, estimate.flag, method_name(method) + " MODEL");
    }
}

void predict(Console& console, const LvEstimate& estimate, models::Series times) {
    const double elapsed = models::sum(times);
    const double current = intensity_at(estimate, elapsed);

    // A least-squares line may fall: the mean times then turn negative, and no intensity below the
    // current one is ever reached.
    const auto time_for = [&](int failures) -> double {
        double total = 0;
        for (int further = 0; further < failures; ++further) {
            total += models::lv_predict_mtbnf(estimate, times.size() + further);
        }
        // Checking the last mean time is enough. Phi moves in one direction as failures are added,
        // and the caller has already made sure that the next mean time is not negative, so those
        // in between cannot be either.
        return models::lv_predict_mtbnf(estimate, times.size() + failures - 1) >= 0 ? total : NAN;
    };
    const auto testing_to = [&](double target) {
        // For linear phi, 1 / intensity rises by beta1 / (alpha - 1) per failure. With alpha = 3
        // and beta1 = 2 the scale is 1, so going from 0.5 to 0.25 takes 4 - 2 = 2 failures and (16
        // - 4) / 2 = 6 units of time.
        const double scale = estimate.beta1 > 0 ? (estimate.alpha - 1) / estimate.beta1 : NAN;
        return models::FurtherTesting{.failures = (1 / target - 1 / current) * scale,
                                      .time = (1 / (target * target) - 1 / (current * current)) *
                                              scale / 2};
    };
    const auto failures_in = [&](double period) {
        return failures_by(estimate, elapsed + period) - failures_by(estimate, elapsed);
    };

    std::vector<Prediction> predictions{time_for_failures(time_for)};
    // The formulas for a target intensity hold for linear phi alone, so the quadratic form does
    // not offer that prediction.
    if (estimate.form == LvForm::linear) {
        predictions.push_back(testing_to_intensity(current, testing_to));
    }
    predictions.push_back(failures_in_period(failures_in));
    offer_predictions(console, predictions);
}

Fit estimate_and_predict(Console& console, const Series& data, Method method) {
    const models::Series times = observations(data);
    const LvEstimate estimate = ask_and_estimate(console, times, method);
    if (!report(console, method, estimate, times)) {
        return std::nullopt;
    }

    // With alpha <= 1 the times between failures have no finite mean, whatever phi is.
    if (!guard_finite_mtbnf(console, estimate.alpha > 1)) {
        show(console, {"   (WITH AN ALPHA OF ONE OR LESS THE MODEL HAS NO FINITE MEAN.)"});
        return std::nullopt;
    }
    if (guard_mtbnf(console, models::lv_predict_mtbnf(estimate, times.size()))) {
        predict(console, estimate, times);
    }

    const models::FittedTimes fit = models::lv_predict_fitted(estimate, times);
    // A falling phi can make late fitted times negative even after a successful estimate: with
    // beta0 = 10 and beta1 = -1, phi(12) is -2. Such a fit is not passed on. Taking the minimum
    // requires at least one fitted time.
    if (std::ranges::min(fit.fitted) < 0) {
        return std::nullopt;
    }
    return time_model_fit(data, fit);
}

} // namespace

void littlewood_verrall_menu(RunState& run, const Series& data) {
    if (!introduce(run.console, description())) {
        return;
    }
    offer_methods(run,
                  [&](Method method) { return estimate_and_predict(run.console, data, method); });
}

} // namespace qolmar
