/*
 * Holds the steps that the model dialogues share, from the description to the analysis of the fit.
 * offer_variants is the core: it runs the caller's estimation for each number entered, keeps the
 * latest successful fit of each variant, and finally passes one of them to fit_analysis_menu.
 * offer_methods is the same loop with two fixed variants, and offer_fit_analysis serves a dialogue
 * that yields a single fit. The other functions supply shared texts and questions.
 */
#include "console_modeller/dialogues/pattern.h"

#include "console_modeller/dialogues/fit_analysis.h"

#include <map>

namespace qolmar {
namespace {

// A fit that has not converged by then will not, and the user should not have to wait for it.
constexpr int most_iterations = 9999;

// The closing line completes the sentence, so the requirements passed in have to end with a comma.
Records data_requirements(const Records& requirements) {
    return Records{" ", "    MODEL DATA REQUIREMENTS", ""} + requirements +
           Records{"     AS ENTERED THROUGH THE DATA INPUT MODULE."};
}

bool wants_fit_analysis(Console& console) {
    return ask_yes(console,
                   {" ", "   ENTER ONE TO PERFORM AN ANALYSIS OF THE MODEL FIT USING THE PRE-",
                    "   DICTIONS OF THIS MODEL; ELSE ZERO."});
}

// Needs at least one fit, since with none the loop could never end; offer_variants checks that
// first. A single fit is taken without a question. With fits 1 and 3, an answer of 2 is refused
// and asked again. The reference returned points into the map, which must outlive its use.
const ModelFitRecord& choose_fit(Console& console, const std::map<int, ModelFitRecord>& fits,
                                 const Records& question) {
    if (fits.size() == 1) {
        return fits.begin()->second;
    }
    for (;;) {
        if (const auto chosen = fits.find(ask_integer(console, question)); chosen != fits.end()) {
            return chosen->second;
        }
        show(console, {"  **THERE ARE NO ESTIMATES OF THAT NUMBER; TRY AGAIN."});
    }
}

} // namespace

// Declining the description counts as wanting to go on, so false comes only from a user who has
// read it.
bool introduce(Console& console, const Description& description) {
    if (!ask_yes(console,
                 {"   ENTER ONE FOR " + description.subject + " DESCRIPTION; ELSE ZERO."})) {
        return true;
    }
    show_pages(console, description.pages);
    return ask_yes(console,
                   {" ", "    IF THE ASSUMPTIONS ARE  GENERALLY SATISFIED AND THE APPROPRIATE",
                    "    DATA ARE AVAILABLE, ENTER ONE TO CONTINUE THE MODEL;  OTHERWISE",
                    "    ZERO TO " + description.way_out + "."});
}

void show_pages(Console& console, const std::vector<Records>& pages) {
    for (const Records& page : pages) {
        show(console, page);
        // Comparing addresses finds the last page, after which there is no pause. It works only
        // because page is a reference; a copy would never have the address of the last element.
        // The answer to the pause is ignored.
        if (&page != &pages.back()) {
            ask_integer(console, {" ", "    ENTER ONE TO CONTINUE THE DESCRIPTION LIST."});
        }
    }
}

Records needs_times() {
    return data_requirements({"     THE WALL CLOCK (WC) OR CPU TIMES BETWEEN FAILURES,"});
}

Records needs_cpu_times() {
    return data_requirements({"     THE CPU TIMES BETWEEN FAILURES, AND ANY SINCE THE LAST ONE,"});
}

Records needs_counts_and_lengths() {
    return data_requirements({"     THE FAULTS DETECTED IN EACH TESTING INTERVAL, AND THE LENGTH",
                              "     OF EACH INTERVAL,"});
}

void offer_variants(RunState& run, const Variants& variants,
                    const std::function<Fit(int)>& estimate_and_predict) {
    std::map<int, ModelFitRecord> fits;
    for (;;) {
        const int variant = ask_integer(run.console, variants.question);
        if (variant < 1 || variant > variants.count) {
            break;
        }
        // The old fit goes before the new attempt. If the attempt fails, no outdated fit is left
        // to be analysed, and if it succeeds, emplace can store the result, which it would not do
        // over an existing key.
        fits.erase(variant);
        if (const Fit fit = estimate_and_predict(variant)) {
            fits.emplace(variant, *fit);
        }
    }
    // The map is tested first, so a user without any successful fit is not asked about an
    // analysis.
    if (!fits.empty() && wants_fit_analysis(run.console)) {
        fit_analysis_menu(run, choose_fit(run.console, fits, variants.analysis_question));
    }
}

void offer_methods(RunState& run, const std::function<Fit(Method)>& estimate_and_predict) {
    const Variants methods{
        .count = 2,
        .question = {" ", "   ENTER ONE FOR  MAXIMUM LIKELIHOOD METHOD,  TWO FOR LEAST SQUARES",
                     "   METHOD, OR THREE TO TERMINATE MODEL EXECUTION."},
        .analysis_question = {"   ENTER ONE FOR PREDICTIONS BASED ON MAXIMUM LIKELIHOOD METHOD, OR",
                              "   TWO FOR LEAST SQUARES METHOD."}};
    // The cast relies on Method having the values 1 and 2 in the order of the question.
    offer_variants(run, methods,
                   [&](int method) { return estimate_and_predict(static_cast<Method>(method)); });
}

void offer_fit_analysis(RunState& run, const Fit& fit) {
    if (fit && wants_fit_analysis(run.console)) {
        fit_analysis_menu(run, *fit);
    }
}

std::string method_name(Method method) {
    return method == Method::maximum_likelihood ? "ML" : "LS";
}

bool wants_other_start(Console& console, const Records& initial_estimates) {
    show(console, {" ", "   THE INITIAL ESTIMATES TO BE USED IN THE ESTIMATION PROCESS ARE:"});
    show(console, initial_estimates + Records{""});
    return ask_yes(console, {"   ENTER ONE TO USE DIFFERENT INITIAL ESTIMATES, OR ZERO TO USE THE",
                             "   INITIAL ESTIMATES."});
}

double ask_initial_total(Console& console, double least) {
    // Absurd data must not leave the user without any answer that is accepted.
    if (!(least <= greatest_start)) {
        least = greatest_start;
    }
    // The upper limit is spelled out in the prompt as 0.10000E+08, so it has to be changed
    // together with greatest_start.
    return ask_real(console,
                    {" ", "    ENTER INITIAL ESTIMATE FOR THE TOTAL NUMBER OF FAULTS",
                     "    (BETWEEN" + short_real(least) + " AND 0.10000E+08)."},
                    {.at_least = least, .at_most = greatest_start});
}

int ask_iteration_maximum(Console& console) {
    return ask_integer(console, {"   ENTER MAXIMUM NUMBER OF ITERATIONS."},
                       {.at_least = 1, .at_most = most_iterations});
}

} // namespace qolmar
