/*
 * Runs the console dialogue that fits the Schneidewind model to the fault counts of testing
 * intervals. schneidewind_menu offers the descriptions, then a search over the starting period S,
 * then estimation by one of three treatments. Each estimation goes through estimate_and_predict,
 * which asks for S, fits the model, prints the estimates, offers predictions if
 * guard_faults_remaining allows them, and hands back a fit for the later analysis. An empty Fit
 * means that there is nothing to analyse. The search only prints a table, so the user has to enter
 * the chosen S again when estimating.
 */
#include "models/counts/schneidewind.h"

#include "console_modeller/dialogues/model_dialogues.h"
#include "console_modeller/dialogues/pattern.h"
#include "console_modeller/dialogues/predictions.h"
#include "console_modeller/dialogues/reports.h"

namespace qolmar {
namespace {

using models::SdwEstimate;
using models::SdwOptions;
using models::SdwTreatment;

Description description() {
    return {"SCHNEIDEWIND MODEL",
            {{" ", "    THE SCHNEIDEWIND MODEL (1975) ASSUMES THAT:", "",
              "     1. THE SOFTWARE IS TESTED THE WAY IT WILL BE USED.",
              "     2. ALL FAULTS ARE EQUALLY LIKELY TO BE DETECTED.",
              "     3. THE FAULT COUNTS OF THE INTERVALS ARE INDEPENDENT.",
              "     4. FAULTS ARE CORRECTED IN PROPORTION TO THOSE DETECTED.",
              "     5. THE MEAN COUNT FALLS FROM EACH INTERVAL TO THE NEXT.",
              "     6. THE RATE OF DETECTION AT TIME T IS ALPHA * EXP(-BETA * T)."},
             {" ", "     7. ALL THE INTERVALS HAVE THE SAME LENGTH.", " ",
              "    MODEL DATA REQUIREMENTS", "",
              "     THE FAULTS DETECTED IN EACH TESTING INTERVAL, AS ENTERED",
              "     THROUGH THE DATA INPUT MODULE. THE LENGTHS ARE NOT USED."}}};
}

const Records treatment_details{" ",
                                "    EARLY COUNTS MAY SAY LITTLE ABOUT THE SOFTWARE AS IT IS NOW.",
                                "    THERE ARE THREE WAYS TO TREAT THE N PERIODS:",
                                "",
                                "     1. USE ALL THE FAULT COUNTS.",
                                "     2. IGNORE THE COUNTS OF THE FIRST S-1 PERIODS, AND USE THOSE",
                                "        OF PERIODS S TO N.",
                                "     3. USE THE CUMULATIVE COUNT OF PERIODS 1 TO S-1, AND THE",
                                "        INDIVIDUAL COUNTS OF PERIODS S TO N."};

// The numbers have to match the values of SdwTreatment, since the answer is cast straight to it.
// With a count of 3, an answer of 4 ends the dialogue, as does any other number outside 1 to 3.
const Variants treatments{
    .count = 3,
    .question = {" ", "   ENTER DESIRED MODEL TREATMENT NUMBER, OR FOUR TO TERMINATE MODEL",
                 "   EXECUTION."},
    .analysis_question = {"   ENTER TREATMENT NUMBER BY WHICH THE PREDICTIONS ARE TO BE MADE."}};

// A time error of exactly -1 marks one that is missing, so this has to be asked before time_error
// is printed as a value.
bool has_time_error(const SdwEstimate& estimate) {
    return estimate.time_error != -1;
}

std::string treatment_number(const SdwOptions& options) {
    return integer_field(static_cast<int>(options.treatment), 2);
}

// Repeats the question until the two limits are in ascending order. Equal limits pass, so 4 and 4
// test the single start 4. Both answers are restricted to whole numbers from 1 to periods, so the
// casts to size_t have no fraction or sign to lose.
std::pair<std::size_t, std::size_t> ask_range_of_starts(Console& console, std::size_t periods) {
    const Allowed period{.at_least = 1, .at_most = static_cast<double>(periods), .whole = true};
    for (;;) {
        const std::vector<double> range =
            ask_numbers(console,
                        {"    ENTER RANGE OVER WHICH S  SHOULD BE TESTED.  NOTE, AN EXECUTION",
                         "    ON A GIVEN S WHICH FAILED THE CONVERGENCE CRITERIA  WILL NOT BE",
                         "    INCLUDED IN THE FOLLOWING RESULTS TABLE.  THE OPTIMUM S FOR EI-",
                         "    THER MSE-F OR MSE-T IS THE ONE  RESULTING IN THE SMALLEST VALUE",
                         "    FOR YOUR CHOSEN CRITERIA."},
                        {period, period});
        if (range[0] <= range[1]) {
            return {static_cast<std::size_t>(range[0]), static_cast<std::size_t>(range[1])};
        }
        show(console, {"  **THE SMALLER VALUE MUST COME FIRST; TRY AGAIN."});
    }
}

// Fits treatment 2 afresh for each S in the range, both ends included, and shows the table once
// all are done. A range of 3 to 6 makes four fits and at most four rows.
void tabulate_starts(Console& console, models::Series counts) {
    const auto [first, last] = ask_range_of_starts(console, counts.size());
    Records table{" ", "     S     BETA        ALPHA        WLS        MSE-F       MSE-T   ",
                  "    === =========== =========== =========== =========== ==========="};
    for (std::size_t start = first; start <= last; ++start) {
        const SdwEstimate estimate =
            models::sdw_estimate(counts, {SdwTreatment::ignore_early, start});
        // A start whose fit fails leaves no row, as the prompt has announced. If they all fail,
        // only the headings appear.
        if (estimate.flag != models::ResultFlag::success) {
            continue;
        }
        // MSE-T is the last column, so leaving it out when there is no time error does not shift
        // the other figures.
        table.push_back(blanks(3) + integer_field(start) + short_real(estimate.beta) +
                        short_real(estimate.alpha) + short_real(estimate.weighted_squares) +
                        short_real(estimate.failures_error) +
                        (has_time_error(estimate) ? short_real(estimate.time_error) : ""));
    }
    show(console, table);
}

void offer_optimum_search(Console& console, models::Series counts) {
    Records question{" ", "   ENTER ONE TO INVESTIGATE FOR THE OPTIMUM S (USING TREATMENT TYPE",
                     "   NUMBER 2); ELSE ZERO TO CONTINUE WITH THE MODEL EXECUTION."};
    // The question is replaced after the first table, so the long form is asked once and the short
    // form from then on.
    while (ask_yes(console, question)) {
        tabulate_starts(console, counts);
        question = {" ", "    ENTER ONE TO INVESTIGATE ANOTHER RANGE FOR S; ELSE ZERO."};
    }
}

// Treatment 1 uses every count, so S is fixed at 1 without a question. For the others S must be
// below the number of periods: 10 periods allow 1 to 9. The minimum of two observations for a
// model dialogue guarantees that at least S = 1 can be accepted.
SdwOptions ask_options(Console& console, SdwTreatment treatment, std::size_t periods) {
    if (treatment == SdwTreatment::all_intervals) {
        return {treatment, 1};
    }
    const int start =
        ask_integer(console, {"    ENTER ASSOCIATED VALUE OF S (LESS THAN THE NUMBER OF PERIODS)."},
                    {.at_least = 1, .below = static_cast<double>(periods)});
    return {treatment, static_cast<std::size_t>(start)};
}

// Returns the faults remaining.
double show_estimates(Console& console, const SdwEstimate& estimate, models::Series counts) {
    show(console,
         {" ", "   TREATMENT" + treatment_number(estimate.options) + " MODEL ESTIMATES ARE:",
          estimate_line("BETA", estimate.beta), estimate_line("ALPHA", estimate.alpha),
          estimate_line("TOTAL NUMBER OF FAULTS", estimate.total_faults)});

    // Take counts of 10, 8, 6, 5 and 3, treatment 2 with S = 4, and an estimated total of 12. This
    // line gives 12 - 32 = -20. Adding the skipped 10 + 8 + 6 = 24 below leaves 4, which equals 12
    // less the 5 + 3 that the fit covers.
    double remaining = estimate.total_faults - models::sum(counts);
    // Treatment 2 estimates only the faults from period s on, so the ones it skipped are found
    // faults that its total leaves out. Taking them off all the same would make the faults
    // remaining too few, often below zero, and forbid the predictions.
    if (estimate.options.treatment == SdwTreatment::ignore_early) {
        // S is counted from 1, so S - 1 periods come before it. With S = 1 that stretch is empty
        // and adds nothing.
        const std::size_t ignored = estimate.options.start - 1;
        const double skipped = models::sum(counts.first(ignored));
        show(console, {estimate_line(" PLUS THOSE SKIPPED", skipped) + " IN PERIODS 1 THROUGH" +
                       integer_field(ignored)});
        remaining += skipped;
    }

    show(console, {estimate_line("# OF FAULTS REMAINING", remaining),
                   "    WEIGHTED SUMS-OF-SQUARES ", "     BETWEEN PREDICTED AND   ",
                   estimate_line(" OBSERVED FAULTS", estimate.weighted_squares),
                   "    MEAN SQUARE ERROR FOR    ",
                   estimate_line(" CUMULATIVE FAULTS", estimate.failures_error)});
    if (has_time_error(estimate)) {
        show(console, {"    MEAN SQUARE ERROR FOR    ",
                       estimate_line(" TIME TO NEXT FAILURE", estimate.time_error)});
    }
    return remaining;
}

// Builds the entries of the prediction menu. The closures are called only after this function has
// returned, so they capture by value; references to the parameters would dangle by then.
std::vector<Prediction> predictions(const SdwEstimate& estimate, models::Series counts,
                                    double remaining) {
    const auto faults = [=](Console& console, double periods) {
        show_faults_expected(
            console, models::sdw_predict_failures(estimate, counts.size(), periods), remaining);
    };
    // Only the prompt text of count_question is used for this entry, without its upper limit. An M
    // above the faults remaining can therefore arrive here, and the optional has to be tested
    // before it is used.
    const auto periods_for = [=](Console& console, double target) {
        if (const auto periods = models::sdw_predict_intervals(estimate, counts, target)) {
            show_periods_expected(console, *periods);
        } else {
            show(console, {" ** THE ESTIMATE CANNOT BE MADE FOR THE SPECIFIED M VALUE."});
        }
    };
    // The model itself turns down an M that it cannot reach.
    return {faults_in_next_period(faults, {"ENTER NUMBER OF PERIODS TO EXAMINE"}),
            repeated(periods_for_faults_title(),
                     {count_question("M", remaining).prompt, {.at_least = 1}}, periods_for)};
}

// The fit is to the model's own intervals, of which the early ones are dropped or combined.
ModelFitRecord fit_of(const SdwEstimate& estimate, const Series& data) {
    // Copying the whole series keeps its other fields, such as the kind that selects the
    // goodness-of-fit test. Values and lengths are then reduced with the same options, so that
    // they stay in step. sdw_predict_fitted is given the original number of periods, not the
    // reduced one.
    ModelFitRecord fit{data, models::sdw_predict_fitted(estimate, data.values.size())};
    fit.data.values = models::sdw_model_counts(data.values, estimate.options);
    fit.data.lengths = models::sdw_model_counts(data.lengths, estimate.options);
    if (estimate.options.treatment != SdwTreatment::all_intervals) {
        // The shift is the number of entries that the reduction removed: 20 counts reduced to 16
        // give a shift of 4.
        const std::size_t shift = data.values.size() - fit.data.values.size();
        fit.note = {" ",
                    "   NOTE: THE STARTING INDEX OF THE DATA IS SHIFTED BY" + integer_field(shift) +
                        " UNITS TO",
                    "   REFLECT TREATMENT TYPE" + treatment_number(estimate.options)};
    }
    return fit;
}

Fit estimate_and_predict(Console& console, const Series& data, SdwTreatment treatment) {
    const SdwOptions options = ask_options(console, treatment, data.values.size());
    const SdwEstimate estimate = models::sdw_estimate(data.values, options);
    const std::string name = "TREATMENT NUMBER" + treatment_number(options);
    // This flag has a message of its own, so it is dealt with before report_success sees it.
    if (estimate.flag == models::ResultFlag::too_few_faults) {
        show(console,
             too_few_faults_message(
                 {"   THE NUMBER OF FAULTS FOUND TO DATE WITHIN THE " + name, "   MODEL."}));
        return std::nullopt;
    }
    if (!report_success(console, estimate.flag, name + " MODEL")) {
        return std::nullopt;
    }

    const double remaining = show_estimates(console, estimate, data.values);
    // The guard decides only about the predictions. The fit is returned either way, so it can
    // still be analysed when they are refused.
    if (guard_faults_remaining(console, remaining)) {
        offer_predictions(console, predictions(estimate, data.values, remaining));
    }
    return fit_of(estimate, data);
}

} // namespace

void schneidewind_menu(RunState& run, const Series& data) {
    Console& console = run.console;
    if (!introduce(console, description())) {
        return;
    }
    if (ask_yes(console, {"   ENTER ONE FOR DESCRIPTION OF TREATMENT TYPES; ELSE ZERO."})) {
        show(console, treatment_details);
    }
    offer_optimum_search(console, data.values);
    // The lambda holds references to local names, which is sound because offer_variants calls it
    // only while this function is still running.
    offer_variants(run, treatments, [&](int treatment) {
        return estimate_and_predict(console, data, static_cast<SdwTreatment>(treatment));
    });
}

} // namespace qolmar
