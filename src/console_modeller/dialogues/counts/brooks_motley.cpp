/*
 * Guides the user through fitting the binomial or the Poisson variant of one model to fault
 * counts. The coverage of the periods is asked for once, before a variant is chosen, so that both
 * variants work on the same data. Each fit then passes through starting values, estimation, a
 * report and, if faults remain to be found, predictions. A fit that does not succeed comes back
 * empty, while a successful one carries the fitted counts with its data.
 */
#include "models/counts/brooks_motley.h"

#include "console_modeller/dialogues/counts/faults_before.h"
#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"

#include <algorithm>

namespace qolmar {
namespace {

using models::BmParameters;
using models::BmVariant;
using models::ResultFlag;

// Zero is excluded, so a period must test some part of the program; 1 stands for all of it.
constexpr Allowed fraction_of_program{.above = 0, .at_most = 1};

Description description() {
    const Records assumptions{" ",
                              "    THE BROOKS AND MOTLEY MODEL (1980) ASSUMES THAT:",
                              "",
                              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
                              "     2. EACH PERIOD TESTS A KNOWN FRACTION OF THE PROGRAM, AND THE",
                              "        FAULTS DETECTED ARE PROPORTIONAL TO THOSE AT RISK THERE.",
                              "     3. EVERY FAULT AT RISK HAS THE SAME, CONSTANT PROBABILITY OF",
                              "        BEING DETECTED IN ONE UNIT OF TESTING."};
    const Records corrections{" ",
                              "     4. CORRECTIONS MAY INSERT NEW FAULTS, IN PROPORTION TO THE",
                              "        NUMBER DETECTED."};
    return {"BROOKS AND MOTLEY MODEL", {assumptions, corrections + needs_counts_and_lengths()}};
}

std::vector<Records> variant_details() {
    return {{" ", "    IN THE BINOMIAL MODEL THE FAULTS DETECTED IN INTERVAL I ARE",
             "    BINOMIAL, WITH PARAMETERS", "", "      N(I) = N * W(I) - ALPHA * NCUM(I-1)",
             "      Q(I) = 1 - (1 - Q) ** T(I)", "", "    N     IS THE TOTAL NUMBER OF FAULTS,",
             "    W(I)  THE FRACTION OF THE PROGRAM UNDER TEST,",
             "    NCUM  THE FAULTS DETECTED EARLIER IN THAT FRACTION,",
             "    ALPHA THE PROBABILITY THAT A CORRECTION INSERTS NO FAULT,",
             "    Q     THAT OF DETECTING A FAULT IN ONE UNIT OF TESTING, AND",
             "    T(I)  THE LENGTH OF THE INTERVAL."},
            {" ", "    IN THE POISSON MODEL THEY ARE POISSON, WITH THE PARAMETER", "",
             "      LAMDA(I) = N(I) * PHI(I)", "      PHI(I)   = 1 - (1 - PHI) ** T(I)", "",
             "    PHI TAKES THE PLACE OF Q; THE REST IS AS BEFORE."}};
}

// The number chosen here is cast directly to `BmVariant` in `brooks_motley_menu`, so the order of
// the answers must follow the values of that enum.
const Variants variants{
    .count = 2,
    .question = {" ", "   ENTER ONE FOR THE BINOMIAL MODEL,  TWO FOR THE POISSON MODEL, OR",
                 "   THREE TO TERMINATE MODEL EXECUTION."},
    .analysis_question = {"   ENTER ONE FOR PREDICTIONS BASED ON BINOMIAL, OR TWO FOR POISSON."}};

// For each period, the fraction of the program tested and the faults found there earlier.
struct Coverage {
    // Each is above 0 and at most 1.
    std::vector<double> fractions;
    // Entry i counts only faults from periods before i, and only those in the part that period i
    // tests. It never exceeds the total found before i.
    std::vector<double> prior_faults;
};

Coverage ask_coverage(Console& console, models::Series counts) {
    // These defaults describe a program tested whole in each period. Counts of 5, 3 and 2 give the
    // fractions 1, 1, 1 and the prior faults 0, 5, 8.
    Coverage coverage{std::vector<double>(counts.size(), 1), faults_before(counts)};
    if (!ask_yes(console,
                 {" ", "   ENTER ONE TO INPUT  THE FRACTION OF THE PROGRAM  BEING TESTED AT",
                  "   EACH TESTING PERIOD, OR ZERO TO SET THE FRACTIONS ALL EQUAL TO 1",
                  "   (I.E., THE ENTIRE PROGRAM WAS UNDER TEST IN EACH OCCASION)."})) {
        return coverage;
    }

    const std::string fraction = "    ENTER FRACTION OF CODE BEING TESTED IN PERIOD";
    // Nothing precedes the first period, so its prior faults stay 0 and only the fraction is asked
    // for. The series must hold at least one period.
    coverage.fractions[0] = ask_real(console, {" ", fraction + "   1."}, fraction_of_program);
    for (std::size_t i = 1; i < counts.size(); ++i) {
        // A part of the program cannot have given up more faults than the whole of it.
        const Allowed found_there{.at_least = 0, .at_most = coverage.prior_faults[i]};
        // The answers come in the order of the limits: the fraction, then the faults. For i = 2
        // the prompt speaks of period 3 and of the previous 2 periods.
        const std::vector<double> typed =
            ask_numbers(console,
                        {fraction + integer_field(i + 1) + "  AND THE NUM-",
                         "    BER OF FAULTS DETECTED  IN THE FRACTIONAL PART  IN THE PREVIOUS",
                         blanks(2) + integer_field(i) + " TEST PERIODS."},
                        {fraction_of_program, found_there});
        coverage.fractions[i] = typed[0];
        // Until this line the entry holds the default total, which has just served as the upper
        // limit for the answer.
        coverage.prior_faults[i] = typed[1];
    }
    return coverage;
}

// Adds the last period's count to the faults found before it. With the whole program always under
// test, counts of 5, 3 and 2 give 8 + 2 = 10.
double faults_found(const models::BmData& periods) {
    return periods.counts.back() + periods.prior_faults.back();
}

Records parameter_lines(const BmParameters& parameters) {
    return {estimate_line("PROB. OF DETECTING FAULTS", parameters.q),
            estimate_line("TOTAL NUMBER OF FAULTS", parameters.total_faults)};
}

BmParameters ask_start(Console& console, const models::BmData& periods) {
    BmParameters start = models::bm_start_values(periods, 0);
    if (wants_other_start(console, parameter_lines(start))) {
        start.q =
            ask_real(console,
                     {" ", "    ENTER INITIAL ESTIMATE FOR THE PROBABILITY OF DETECTING FAULTS",
                      "    (BETWEEN 0.10000E-06 AND 0.99999E-00)."},
                     {.at_least = least_start, .at_most = 0.99999});
        start.total_faults = ask_initial_total(console, start.total_faults - 0.999);
    }
    // Alpha is asked for in each run, even if the user keeps the suggested values of the other two
    // parameters, and it is not among the values that `parameter_lines` shows.
    start.alpha =
        ask_real(console,
                 {" ", "   ENTER THE DESIRED ALPHA (PROBABILITY OF CORRECTING FAULTS IN THE",
                  "   PROGRAM WITHOUT INSERTING NEW ONES)."},
                 {.at_least = 0, .at_most = 1});
    return start;
}

// True if the estimate succeeded.
bool report(Console& console, BmVariant variant, const models::BmEstimate& estimate,
            double remaining) {
    // Both names are ten characters wide with their blanks, so they fit between the words of the
    // messages and keep the lines equally long.
    const std::string name = variant == BmVariant::binomial ? " BINOMIAL " : " POISSON  ";
    const Records block = parameter_lines(estimate.parameters) +
                          Records{estimate_line("# OF FAULTS REMAINING", remaining)};
    switch (estimate.flag) {
    case ResultFlag::success:
        show(console, {" ", "   THE" + name + "MODEL ESTIMATES, AFTER" +
                                integer_field(estimate.iterations) + " ITERATIONS ARE:"});
        show(console, block);
        return true;
    // The last values are shown for information, but the result is false, so the caller makes no
    // predictions from them and returns no fit.
    case ResultFlag::iteration_limit:
        show(console, {" ", iteration_limit_note, "   FINAL" + name + "MODEL ESTIMATES:"});
        show(console, block);
        return false;
    case ResultFlag::trust_region_failed:
        show(console, {" ", " **THE TRUST REGION COULD NOT BE ADJUSTED PROPERLY FOR THE" + name,
                       "   MODEL."});
        return false;
    default:
        // `substr(1)` drops the leading blank, because here the name starts the text instead of
        // following a word.
        return report_success(console, estimate.flag, name.substr(1) + "MODEL");
    }
}

// The faults expected, by the length of testing, in the part of the program that the user names.
Formula ask_future_coverage(Console& console, const BmParameters& parameters, double found) {
    const double fraction = ask_real(
        console,
        {"    ENTER FRACTION OF THE PROGRAM TO BE TESTED (FOR ENTIRE PROGRAM,", "    ENTER ONE)."},
        fraction_of_program);
    // For the entire program the caller's `found` already is the right number. For a smaller part
    // only the user knows how many faults came from it, so the answer replaces `found`.
    if (fraction < 1) {
        found = ask_real(console,
                         {"    HOW MANY FAULTS  HAVE BEEN FOUND TO DATE  IN THE SECTION OF THE",
                          "    CODE TO BE TESTED?"},
                         not_negative);
    }
    // A section may have given up more than its share of the faults already.
    return [=](double length) {
        // The lambda holds its own copies of the parameters, the fraction and `found`, because it
        // is called after this function has returned.
        return std::max(models::bm_predict_period(parameters, length, fraction, found), 0.0);
    };
}

void predict(RunState& run, const BmParameters& parameters, double found) {
    // Counted for the whole program, even when a prediction below concerns only a part of it.
    const double remaining = parameters.total_faults - found;
    // This callback and the next refer to locals of `predict`, which is sound because
    // `offer_predictions` runs before they go out of scope. The part of the program is asked for
    // anew in each prediction.
    const auto faults = [&](Console& console, double length) {
        const Formula faults_in = ask_future_coverage(console, parameters, found);
        show_faults_expected(console, faults_in(length), remaining);
    };
    const auto periods = [&](Console& console, double target) {
        // The length is asked for before the coverage, and both then hold for all the periods that
        // are counted towards `target`.
        const double length = ask_period_length(console);
        const Formula faults_in = ask_future_coverage(console, parameters, found);
        count_periods(console, run.program_maximum, target, length, faults_in);
    };
    offer_predictions(run.console,
                      {faults_in_next_period(faults), periods_for_faults(remaining, periods)});
}

Fit estimate_and_predict(RunState& run, const Series& data, const models::BmData& periods,
                         BmVariant variant) {
    const BmParameters start = ask_start(run.console, periods);
    const models::BmEstimate estimate =
        models::bm_estimate(variant, periods, start, ask_iteration_maximum(run.console));
    // Computed before the flag is known, since `report` needs it for its last line; it is used
    // further only if the report returns true.
    const double remaining = estimate.parameters.total_faults - faults_found(periods);
    if (!report(run.console, variant, estimate, remaining)) {
        return std::nullopt;
    }

    // Failing this check skips only the predictions. The fit is still returned, so that it can be
    // analysed.
    if (guard_faults_remaining(run.console, remaining)) {
        predict(run, estimate.parameters, faults_found(periods));
    }
    return ModelFitRecord{data, models::bm_predict_fitted(estimate.parameters, periods)};
}

} // namespace

void brooks_motley_menu(RunState& run, const Series& data) {
    if (!introduce(run.console, description())) {
        return;
    }
    if (ask_yes(run.console,
                {" ", "   ENTER ONE FOR DETAILS ON THE BINOMIAL AND POISSON METHODS;  ELSE",
                 "   ZERO."})) {
        show_pages(run.console, variant_details());
    }

    // Asked for outside the callback, so that the user can go from one variant to the other
    // without typing the coverage again.
    const Coverage coverage = ask_coverage(run.console, data.values);
    const models::BmData periods{data.values, data.lengths, coverage.fractions,
                                 coverage.prior_faults};
    offer_variants(run, variants, [&](int variant) {
        return estimate_and_predict(run, data, periods, static_cast<BmVariant>(variant));
    });
}

} // namespace qolmar
