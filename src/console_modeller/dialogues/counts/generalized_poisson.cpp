/*
 * Guides the user through fitting a model in which the faults expected in a period depend on those
 * remaining and on a weighting of its length. The corrections per period are collected once and
 * shared by the estimation methods. For each method the user then sets options, and these steer
 * the estimation, the layout of the report, the use of confidence bounds and the number of
 * parameters recorded. Only a successful estimate leads on to predictions and a returned fit.
 */
#include "models/counts/generalized_poisson.h"

#include "console_modeller/dialogues/counts/faults_before.h"
#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"

#include <algorithm>

namespace qolmar {
namespace {

using models::GpnEstimate;
using models::GpnOptions;
using models::GpnWeighting;
using models::ResultFlag;

// Zero is allowed: X ** 0 is 1, which takes away the influence of the period length.
constexpr Allowed exponent{.at_least = 0, .at_most = greatest_start};

Description description() {
    const Records assumptions{" ",
                              "    THE GENERALIZED POISSON MODEL (SCHAFER AND OTHERS, 1979)",
                              "    ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. THE FAULTS EXPECTED IN A PERIOD ARE PROPORTIONAL TO THOSE",
                              "        REMAINING, AND TO A WEIGHTING FUNCTION OF ITS LENGTH.",
                              "     3. ALL FAULTS ARE EQUALLY LIKELY TO BE DETECTED.",
                              "     4. FAULTS ARE DETECTED INDEPENDENTLY OF EACH OTHER.",
                              "     5. FAULTS ARE CORRECTED AT THE END OF A PERIOD, NOT ALWAYS",
                              "        THE ONE THAT FOUND THEM, WITHOUT ADDING NEW ONES."};
    const Records corrections{"     ALSO THE NUMBER OF FAULTS CORRECTED AT THE END OF EACH",
                              "     PERIOD, WHICH WILL BE ASKED FOR."};
    return {"GENERALIZED POISSON MODEL", {assumptions, needs_counts_and_lengths() + corrections}};
}

// The faults corrected at the end of each period. No fault is corrected before it is detected.
std::vector<double> ask_corrections(Console& console, const std::vector<double>& counts) {
    if (!ask_yes(console,
                 {" ", "   ENTER ONE IF ANY FAULTS DETECTED  IN A GIVEN TESTING PERIOD WERE",
                  "   CORRECTED IN A LATER PERIOD; ELSE ZERO."})) {
        // Without late corrections each fault is corrected in the period that found it, so the
        // counts serve as the corrections.
        return counts;
    }
    std::vector<double> corrections;
    // The backlog of faults detected but not yet corrected, which limits each answer. With counts
    // of 5 and 3 and 2 corrections after period 1, the limit for period 2 is 5 - 2 + 3 = 6.
    double uncorrected = 0;
    for (std::size_t period = 1; period <= counts.size(); ++period) {
        uncorrected += counts[period - 1];
        const std::string prompt =
            "    ENTER NUMBER CORRECTED AT THE END OF PERIOD" + integer_field(period) + ".";
        corrections.push_back(ask_real(console, {prompt}, {.at_least = 0, .at_most = uncorrected}));
        uncorrected -= corrections.back();
    }
    return corrections;
}

GpnWeighting ask_weighting(Console& console, Method method, models::Series lengths) {
    // With equal lengths X ** ALPHA is the same factor in each period, and the proportionality
    // constant can absorb it, so the data say nothing about alpha. The series must hold at least
    // one period.
    const bool lengths_vary = std::ranges::min(lengths) != std::ranges::max(lengths);
    const Menu menu{
        .subject = "WEIGHTING FUNCTION NUMBER",
        .options = lengths_vary && method == Method::maximum_likelihood ? 3 : 2,
        .list = {"   THE AVAILABLE WEIGHTING FUNCTIONS ARE:",
                 "    1 X(I) ** 2 / 2 (SCHICK-WOLVERTON MODEL)",
                 "    2 X(I) ** ALPHA (WHERE ALPHA IS INPUT)",
                 lengths_vary
                     ? "    3 X(I) ** ALPHA (WHERE ALPHA IS ESTIMATED)"
                     : "    * ALPHA CANNOT BE ESTIMATED IF THE INTERVAL LENGTHS ARE FIXED."}};
    int option = choose(console, menu);
    while (option < 1 || option > menu.options) {
        // Tells a user of least squares why the listed option 3 is refused, before the list comes
        // up again.
        if (option == 3 && lengths_vary) {
            show(console, {"  **ALPHA CAN BE ESTIMATED BY MAXIMUM LIKELIHOOD ONLY."});
        }
        option = choose_from_list(console, menu);
    }
    // The loop has confined the option to the menu, whose numbers must match the values of
    // `GpnWeighting`.
    return static_cast<GpnWeighting>(option);
}

GpnOptions ask_options(Console& console, Method method, const models::GpnData& periods) {
    GpnOptions options{.method = method,
                       .weighting = ask_weighting(console, method, periods.lengths)};
    if (options.weighting == GpnWeighting::given_alpha) {
        options.alpha = ask_real(console, {"   ENTER DESIRED ALPHA."}, exponent);
        return options;
    }
    if (method == Method::least_squares) {
        return options;
    }

    // The entry in `corrected` stops before the last period, so that period's count is added. With
    // 8 corrected earlier and 2 found last, `found` is 10, the suggested total 11, and 10.001 the
    // value handed to `ask_initial_total`.
    const double found = periods.corrected.back() + periods.counts.back();
    options.start_total = found + 1;
    if (wants_other_start(console, {estimate_line("TOTAL NUMBER OF FAULTS", options.start_total),
                                    estimate_line("ALPHA", options.alpha)})) {
        options.start_total = ask_initial_total(console, found + 0.001);
        options.alpha = ask_real(
            console,
            {"    ENTER INITIAL ESTIMATE FOR ALPHA", "    (BETWEEN 0.00000E+00 AND 0.10000E+08)."},
            exponent);
    }
    options.max_iterations = ask_iteration_maximum(console);
    return options;
}

// Serves both the report and the predictions, so that the two agree on whether bounds are shown.
bool gives_bounds(const GpnOptions& options) {
    return options.method == Method::maximum_likelihood &&
           options.weighting != GpnWeighting::estimated_alpha;
}

Records heading(const GpnOptions& options, const GpnEstimate& estimate) {
    const std::string model = method_name(options.method) + " MODEL";
    // The type is the number that the weighting function has in the menu.
    const std::string type = "TYPE" + integer_field(static_cast<int>(options.weighting), 2);
    switch (estimate.flag) {
    case ResultFlag::success:
        // Least squares gets a heading without an iteration count.
        if (options.method == Method::least_squares) {
            return {" ", "   LS MODEL ESTIMATES, USING THE WEIGHTING FUNCTION " + type + " ARE:"};
        }
        return {" ", "   ML MODEL ESTIMATES,  USING THE WEIGHTING FUNCTION " + type + ",  AFTER",
                integer_field(estimate.iterations, 6) + " ITERATIONS ARE:"};
    case ResultFlag::iteration_limit:
        return {" ", iteration_limit_note,
                "   FINAL " + model + " ESTIMATES, USING THE WEIGHTING FUNCTION " + type + ":"};
    case ResultFlag::trust_region_failed:
        return {" ", " **THE TRUST REGION COULD NOT BE ADJUSTED PROPERLY FOR THE " + model,
                "   USING THE WEIGHTING FUNCTION " + type + "."};
    case ResultFlag::too_few_faults:
        return too_few_faults_message(
            {"   THE NUMBER OF FAULTS FOUND  TO DATE WITHIN  THE " + model + ",  USING",
             "   THE WEIGHTING FUNCTION " + type + "."});
    default:
        return {" ", " **THE DATA ARE NOT APPROPRIATE  FOR THE " + model + ", USING THE WEIGH-",
                "   TING FUNCTION " + type + "."};
    }
}

void report(Console& console, const GpnOptions& options, const GpnEstimate& estimate,
            const models::Bounded& remaining) {
    show(console, heading(options, estimate));
    // For the other flags the heading is the whole message, and no numbers are shown. After the
    // iteration limit the estimates do appear, though the caller goes no further with them.
    if (estimate.flag != ResultFlag::success && estimate.flag != ResultFlag::iteration_limit) {
        return;
    }
    const bool bounds = gives_bounds(options);
    if (bounds) {
        show(console, {confidence_note});
    }
    show(console, {estimate_line("PROPORTIONALITY CONSTANT", estimate.phi, bounds),
                   estimate_line("TOTAL NUMBER OF FAULTS", estimate.total_faults, bounds),
                   estimate_line("# OF FAULTS REMAINING", remaining, bounds)});
    if (options.weighting == GpnWeighting::estimated_alpha) {
        // Shown without bounds, like the other estimates whenever alpha is estimated.
        show(console, {estimate_line("AND ALPHA", estimate.alpha)});
    }
}

Fit estimate_and_predict(RunState& run, const Series& data, models::Series corrections,
                         Method method) {
    // Turns corrections per period into those made before each period: 2, 3 and 1 become 0, 2 and
    // 5.
    const std::vector<double> corrected_before = faults_before(corrections);
    const models::GpnData periods{data.values, data.lengths, corrected_before};
    const GpnOptions options = ask_options(run.console, method, periods);
    const GpnEstimate estimate = models::gpn_estimate(options, periods);
    // The sum takes in the corrections at the end of the last period, which `corrected_before`
    // leaves out: for 2, 3 and 1 it is 6, not 5.
    const models::Bounded remaining =
        faults_remaining(estimate.total_faults, models::sum(corrections));
    report(run.console, options, estimate, remaining);
    if (estimate.flag != ResultFlag::success) {
        return std::nullopt;
    }

    const auto faults_in = [&](double length) {
        // `periods` knows only the corrections made before the last period. Those at its end are
        // passed separately, since they come before the period being predicted.
        return models::gpn_predict_period(estimate, periods, length, corrections.back());
    };
    const auto faults = [&](Console& console, double length) {
        models::Bounded expected =
            models::gpn_predict_bounded(estimate, periods, length, corrections.back());
        // No more faults can be expected than remain. The value is capped first, so that the lower
        // bound can then be held to the capped value: with 5 remaining, a value of 7 and a lower
        // bound of 6 both become 5.
        expected.value = std::min(expected.value, remaining.value);
        expected.lower = std::min(expected.lower, expected.value);
        show(console, {estimate_line("# OF FAULTS EXPECTED", expected, gives_bounds(options)), ""});
    };
    const auto periods_for = [&](Console& console, double target) {
        // The period length is asked for each time a target is handled.
        count_periods(console, run.program_maximum, target, ask_period_length(console), faults_in);
    };
    if (guard_faults_remaining(run.console, remaining.value)) {
        offer_predictions(run.console, {faults_in_next_period(faults),
                                        periods_for_faults(remaining.value, periods_for)});
    }
    // Alpha counts as a third parameter, beside the proportionality constant and the total, only
    // if it was estimated from the data. A typed alpha does not count.
    return ModelFitRecord{.data = data,
                          .fitted = models::gpn_predict_fitted(estimate, periods),
                          .parameter_count =
                              options.weighting == GpnWeighting::estimated_alpha ? 3 : 2};
}

} // namespace

void generalized_poisson_menu(RunState& run, const Series& data) {
    if (!introduce(run.console, description())) {
        return;
    }
    // Asked for before the methods are offered, so that each method works on the same corrections.
    const std::vector<double> corrections = ask_corrections(run.console, data.values);
    offer_methods(
        run, [&](Method method) { return estimate_and_predict(run, data, corrections, method); });
}

} // namespace qolmar
