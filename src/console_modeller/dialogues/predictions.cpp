/*
 * Builds and runs the menu of predictions that follows an estimation. A Prediction pairs a title
 * with a dialogue; most builders here make one through repeated, which wraps a model's formula in
 * a loop of question and answer. offer_predictions numbers the entries by their place in the
 * vector and calls the chosen dialogue. Results are printed through show_results, which refuses
 * values that are not numbers. The remaining functions supply questions and period searches for
 * the models.
 */
#include "console_modeller/dialogues/predictions.h"

#include <algorithm>
#include <cmath>

namespace qolmar {
namespace {

// Failures and periods are counted one by one; this many still take no time to speak of.
constexpr double most_steps = 1e6;

Question period_question() {
    return {"ENTER LENGTH OF THE PERIOD"};
}

Result failures_result(double failures) {
    return {"# OF FAILURES EXPECTED  ", failures};
}

// The number stands on the first line of a title only. The margin is then replaced by blanks of
// the same width, so that further lines, as in the title of testing_to_intensity, align under the
// first.
Records menu_of(const std::vector<Prediction>& predictions) {
    Records menu{" ", "   THE AVAILABLE FUTURE PREDICTIONS ARE:"};
    int number = 0;
    for (const Prediction& prediction : predictions) {
        std::string margin = integer_field(++number, 5) + ") ";
        for (const std::string& line : prediction.title) {
            menu.push_back(margin + line);
            margin = blanks(margin.size());
        }
    }
    return menu + Records{"   ENTER PREDICTION OPTION, OR ZERO TO END PREDICTIONS."};
}

} // namespace

void offer_predictions(Console& console, const std::vector<Prediction>& predictions) {
    for (;;) {
        const int option = ask_integer(console, menu_of(predictions));
        // The upper test keeps the index below within the vector, and makes a number that is too
        // high end the menu just as zero does.
        if (option < 1 || option > std::ssize(predictions)) {
            return;
        }
        predictions[option - 1].dialogue(console);
    }
}

// Zero is the way out, so it has to be allowed even where the question demands at least 1. The
// loop stops on it because a double of 0 converts to false, and reply therefore never receives
// zero. The closure owns its copies of the prompt, limits and reply, since it is called after this
// function has returned.
Prediction repeated(Records title, Question question, Reply reply) {
    question.allowed.or_zero = true;
    const Records prompt{"    " + question.prompt + ", OR ZERO TO END."};
    return {std::move(title), [=, reply = std::move(reply)](Console& console) {
                while (const double answer = ask_real(console, prompt, question.allowed)) {
                    reply(console, answer);
                }
            }};
}

void show_results(Console& console, const std::vector<Result>& results) {
    // One NaN withholds the whole set, so a valid time is not shown beside a failure count that
    // could not be computed.
    if (std::ranges::any_of(results,
                            [](const Result& result) { return std::isnan(result.value); })) {
        show(console, {"  **THAT PREDICTION CANNOT BE MADE WITH THESE ESTIMATES.", ""});
        return;
    }
    for (const Result& result : results) {
        show(console, {"    " + result.label + short_real(result.value)});
    }
    show(console, {""});
}

// Predictions are offered from half a fault on, which rounds to one.
Question count_question(const std::string& letter, double faults_remaining) {
    return {"ENTER VALUE OF " + letter + " (BETWEEN ONE AND" + short_real(faults_remaining) + ")",
            {.at_least = 1, .at_most = std::max(faults_remaining, 1.0)}};
}

Prediction reliability_in_period(Formula reliability) {
    return repeated({"THE EXPECTED RELIABILITY FOR A SPECIFIED TIME"}, period_question(),
                    [reliability = std::move(reliability)](Console& console, double period) {
                        show_results(console, {{"FUTURE RELIABILITY      ", reliability(period)}});
                    });
}

Prediction time_for_failures(std::function<double(int)> time,
                             std::optional<double> faults_remaining) {
    Question question = faults_remaining ? count_question("K", *faults_remaining)
                                         : Question{"ENTER VALUE OF K", {.at_least = 1}};
    // Keeps K within a million even if more faults remain or no number of them is given. The cap
    // also ensures that the rounded value fits an int.
    question.allowed.at_most = std::min(question.allowed.at_most, most_steps);
    return repeated({"THE TOTAL MTBNF FOR THE NEXT K FAILURES"}, question,
                    [time = std::move(time)](Console& console, double k) {
                        // K may be entered with a fraction, but the formula takes whole failures:
                        // 3.4 becomes 3 and 2.5 becomes 3.
                        const auto failures = static_cast<int>(std::lround(k));
                        show_results(console, {{"MTBNF EXPECTED          ", time(failures)}});
                    });
}

Prediction testing_to_intensity(double current_intensity, Target testing) {
    return repeated({"THE TIME AND NUMBER OF FAILURES TO REACH A DESIRED INTENSITY", "FUNCTION"},
                    intensity_question(current_intensity),
                    [testing = std::move(testing)](Console& console, double intensity) {
                        show_further_testing(console, testing(intensity));
                    });
}

Prediction failures_in_period(Formula failures) {
    return repeated({"THE NUMBER OF FAILURES EXPECTED IN A SPECIFIED TIME"}, period_question(),
                    [failures = std::move(failures)](Console& console, double period) {
                        show_results(console, {failures_result(failures(period))});
                    });
}

Question intensity_question(double current_intensity) {
    // Both limits are exclusive, because further testing is meant to lower the intensity without
    // bringing it to zero.
    return {"ENTER INTENSITY FUNC. (LESS THAN" + short_real(current_intensity) + ")",
            {.above = 0, .below = current_intensity}};
}

Result testing_time_result(double time) {
    return {"ADDITIONAL TESTING TIME ", time};
}

void show_further_testing(Console& console, models::FurtherTesting testing) {
    // Both labels are 24 characters long, so the two values line up.
    show_results(console, {testing_time_result(testing.time), failures_result(testing.failures)});
}

Prediction faults_in_next_period(Reply reply, Question question) {
    return repeated({"THE NUMBER OF FAULTS EXPECTED IN THE NEXT TESTING PERIOD"},
                    std::move(question), std::move(reply));
}

Records periods_for_faults_title() {
    return {"THE NUMBER OF PERIODS NEEDED TO DISCOVER THE NEXT M FAULTS"};
}

Prediction periods_for_faults(double faults_remaining, Reply reply) {
    return repeated(periods_for_faults_title(), count_question("M", faults_remaining),
                    std::move(reply));
}

void show_faults_expected(Console& console, double faults, double faults_remaining) {
    // The order of the arguments matters for NaN: std::min returns its first argument when the
    // comparison fails, so a NaN forecast reaches show_results and is reported there. The other
    // way round, the faults remaining would be printed as if they were the forecast.
    show_results(console, {{"# OF FAULTS EXPECTED     ", std::min(faults, faults_remaining)}});
}

void show_periods_expected(Console& console, double periods) {
    show_results(console, {{"# OF PERIODS EXPECTED    ", periods}});
}

double ask_period_length(Console& console) {
    return ask_real(console, {"    ENTER PROJECTED LENGTH OF THE PERIODS."}, positive);
}

// Finds the smallest whole number of periods whose total length yields the target. With a length
// of 2 and a target of 5, forecasts of 3, 4.5 and 5.2 for lengths 2, 4 and 6 give 3 periods. A NaN
// forecast never meets the target, so the search then runs to the maximum.
void count_periods(Console& console, double& program_maximum, double target, double period_length,
                   const Formula& faults_in) {
    for (int periods = 1; periods <= program_maximum; ++periods) {
        if (faults_in(periods * period_length) >= target) {
            show_periods_expected(console, periods);
            return;
        }
    }
    show(console,
         {"  **# OF PERIODS EXCEEDS     " + short_real(program_maximum) + " (PROGRAM MAXIMUM)"});
    if (ask_yes(console, {"    ENTER ONE TO CHANGE THE PROGRAM MAXIMUM; ELSE ZERO."})) {
        // The new maximum goes back through the reference, so the caller has to keep it for the
        // next call. The search is not repeated here. The limit of most_steps bounds the running
        // time and keeps the loop counter well within an int.
        program_maximum = ask_real(console, {"    ENTER THE NEW VALUE FOR THE PROGRAM MAXIMUM."},
                                   {.at_least = 1, .at_most = most_steps});
    }
    show(console, {" "});
}

} // namespace qolmar
