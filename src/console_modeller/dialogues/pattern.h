// The course that every model dialogue takes: a description; estimates and predictions, by one
// method after another; at the end an analysis of the fit.
#pragma once

#include "console_modeller/console/questions.h"
#include "console_modeller/plots/model_fit.h"
#include "console_modeller/run_state.h"

#include <functional>

namespace qolmar {

struct Description {
    std::string subject;        // as in "ENTER ONE FOR <subject> DESCRIPTION"
    std::vector<Records> pages; // with a pause between each and the next
    std::string way_out = "RETURN TO THE MENU OF MODELS";
};

// Offers the description. False if the user reads it and does not want to go on.
bool introduce(Console& console, const Description& description);

void show_pages(Console& console, const std::vector<Records>& pages);

// The closing parts of descriptions that several models share.
Records needs_times();
Records needs_cpu_times();
Records needs_counts_and_lengths();

// What estimating leaves for the fit analysis: nothing if it failed.
using Fit = std::optional<ModelFitRecord>;

// The ways to estimate a model, numbered from 1.
struct Variants {
    int count = 0;
    Records question;          // which one to run next; any other number ends the dialogue
    Records analysis_question; // which one to analyse, if several have succeeded
};

// Runs the variants that the user asks for, then offers the analysis of one of their fits.
void offer_variants(RunState& run, const Variants& variants,
                    const std::function<Fit(int variant)>& estimate_and_predict);

using Method = models::ModelEstimationMethod;

// The same for maximum likelihood and least squares.
void offer_methods(RunState& run, const std::function<Fit(Method)>& estimate_and_predict);

// The end of a dialogue that has only one way to estimate.
void offer_fit_analysis(RunState& run, const Fit& fit);

// "ML" or "LS".
std::string method_name(Method method);

// Shows where an iteration will start. True if the user wants to start elsewhere.
bool wants_other_start(Console& console, const Records& initial_estimates);

// The limits that prompts state for initial estimates.
inline constexpr double least_start = 1e-7;
inline constexpr double greatest_start = 1e7;

// The user's initial estimate of the total number of faults.
double ask_initial_total(Console& console, double least);

int ask_iteration_maximum(Console& console);

} // namespace qolmar
