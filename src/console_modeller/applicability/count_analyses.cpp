/*
 * Offers the accuracy analysis for data made of fault counts per interval. Each choice from the
 * menu asks for the models and their alphas, fits them over the range, and returns a new column of
 * accuracies that replaces the one before. The summary table therefore ranks the models of the
 * last analysis only. It is shown however the menu is left.
 */
#include "console_modeller/applicability/count_analyses.h"

#include "console_modeller/applicability/analysis.h"
#include "console_modeller/console/questions.h"
#include "console_modeller/dialogues/counts/faults_before.h"
#include "console_modeller/plots/character_plots.h"
#include "models/counts/brooks_motley.h"
#include "models/counts/generalized_poisson.h"
#include "models/counts/nhpp_intervals.h"
#include "models/counts/s_shaped.h"
#include "models/counts/schneidewind.h"

#include <algorithm>

namespace qolmar {
namespace {

// The values index the list of names and the accuracy column, so both must keep this order. The
// enumeration is unscoped so that its values compare directly with the selected indexes.
enum Model : std::size_t { bm_binomial, bm_poisson, generalized, nhpp, schneidewind, s_shaped };

const std::vector<ModelNames> names{
    {"BROOKS AND MOTLEY BINOMIAL MODEL;", "BROOKS AND MOTLEY-BIN  ", "BAM-B"},
    {"BROOKS AND MOTLEY POISSON  MODEL;", "BROOKS AND MOTLEY-POI  ", "BAM-P"},
    {"GENERALIZED POISSON MODEL;", "GENERALIZED POISSON    ", "GPN"},
    {"NON-HOMOGENEOUS POISSON MODEL;", "NHPP FOR INT. DATA     ", "NPI"},
    {"SCHNEIDEWIND MODEL;", "SCHNEIDEWIND MODEL     ", "SDW"},
    {"S-SHAPED RELIABILITY GROWTH MODEL;", "S-SHAPED REL. GROWTH   ", "SSH"}};

// The numbers are those of the menu options, because the option chosen is cast straight to this
// type.
enum class Detail { statistics = 1, scatter_plots = 2, summary_only = 3 };

const Menu analysis_menu{.subject = "MODEL APPLICABILITY ANALYSIS OPTION",
                         .options = 4,
                         .list = {"   THE AVAILABLE MODEL APPLICABILITY ANALYSIS OPTIONS ARE:",
                                  "    1 THE MODEL ACCURACY STATISTIC",
                                  "    2 THE MODEL ACCURACY STATISTIC AND SCATTER PLOT",
                                  "    3 SUMMARY REPORT ONLY PRINTOUT",
                                  "    4 RETURN TO THE MAIN PROGRAM"}};

struct Alphas {
    double brooks_motley = 0;
    double generalized_poisson = 0;
};

// Asks only for what the selected models use. The two Brooks and Motley variants share one answer,
// and an alpha that was not asked for stays 0, which no selected model reads.
Alphas ask_alphas(Console& console, const std::vector<std::size_t>& selected) {
    const auto wanted = [&](Model model) { return std::ranges::count(selected, model) > 0; };
    Alphas alphas;
    if (wanted(bm_binomial) || wanted(bm_poisson)) {
        alphas.brooks_motley =
            ask_real(console,
                     {"    ENTER ALPHA  (THE PROB. OF CORRECTING FAULTS, WITHOUT INSERTING",
                      "    NEW ONES) FOR THE BROOKS AND MOTLEY MODEL."},
                     {.at_least = 0, .at_most = 1});
    }
    if (wanted(generalized)) {
        alphas.generalized_poisson = ask_real(
            console, {"    ENTER ALPHA (COUNT(I)**ALPHA) FOR THE GENERALIZED POISSON MODEL."},
            not_negative);
    }
    return alphas;
}

// Every period tests the whole program, and its faults are corrected at its end.
models::Forecasts forecasts_of(Model model, const Series& data, models::PrefixRange range,
                               Alphas alphas) {
    // A weight of 1 for each period stands for the whole program under test.
    const std::vector<double> whole_program(data.values.size(), 1);
    const std::vector<double> earlier = faults_before(data.values);
    // Two of the models take the time at which each period ends instead of its length: lengths 2,
    // 3 and 5 become 2, 5 and 10.
    const std::vector<double> ends = models::running_sums(data.lengths);
    switch (model) {
    case bm_binomial:
    case bm_poisson:
        return models::bm_applicability_run(model == bm_binomial ? models::BmVariant::binomial
                                                                 : models::BmVariant::poisson,
                                            {data.values, data.lengths, whole_program, earlier},
                                            range, alphas.brooks_motley, applicability_iterations);
    case generalized:
        return models::gpn_applicability_run({data.values, data.lengths, earlier}, range,
                                             alphas.generalized_poisson);
    case nhpp:
        return models::npi_applicability_run({data.values, ends}, range);
    case schneidewind:
        return models::sdw_applicability_run(data.values, range);
    // Stands for the S-shaped model, the one value left. A model added to the enumeration would
    // land here too unless it gets a case of its own.
    default:
        return models::ssh_applicability_run({data.values, ends}, range);
    }
}

// All questions come before the first fit, so the results follow one another without a prompt
// between them.
Column count_model_accuracy(Console& console, const Series& data, models::PrefixRange range,
                            Detail detail) {
    const std::vector<std::size_t> selected = select_models(console, names, "SIX");
    const Alphas alphas = ask_alphas(console, selected);
    if (detail == Detail::summary_only) {
        announce_work(console, "ACCURACY");
    } else {
        announce_points(console, range);
    }

    // Starts empty at full size: a model that is not selected keeps no entry, and the summary
    // gives it a zero and rank 0.
    Column accuracy(names.size());
    for (const std::size_t model : selected) {
        const models::ApplicabilityRunOutputs run = models::applicability_analysis(
            forecasts_of(static_cast<Model>(model), data, range, alphas),
            models::ApplicabilityOption::accuracy);
        accuracy[model] = statistic_or_failure(console, names[model], range, run);
        // The test is for a missing entry, not for zero, so an accuracy of 0 is still shown. A
        // failure has already been reported by this point, even when only the summary is wanted.
        if (!accuracy[model] || detail == Detail::summary_only) {
            continue;
        }
        show_statistic(console, names[model], run.statistic);
        if (detail == Detail::scatter_plots) {
            scatter_plot(console, run.values);
        }
    }
    return accuracy;
}

} // namespace

void offer_count_analyses(Console& console, const Series& data, models::PrefixRange range) {
    // Declared outside the loop because the table needs it afterwards. Leaving the menu at once
    // gives a table of zeros.
    Column accuracy(names.size());
    for (;;) {
        const int option = choose(console, analysis_menu);
        if (option < 1 || option >= analysis_menu.options) {
            break;
        }
        const auto detail = static_cast<Detail>(option);
        accuracy = count_model_accuracy(console, data, range, detail);
        // The summary report ends the visit, while the other two analyses return to the menu.
        if (detail == Detail::summary_only) {
            break;
        }
    }
    // A span of one column, which makes the table leave out the average rank.
    show_summary_table(console, names, {&accuracy, 1});
}

} // namespace qolmar
