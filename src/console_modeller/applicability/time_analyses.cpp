/*
 * Offers accuracy, bias, noise and trend for data made of times between failures. One set of
 * tables lives for the whole visit: it keeps the forecasts of each model, fitted on first use, and
 * a column per statistic. Single analyses each replace one column and return to the menu, while
 * the full analysis replaces all four and ends the visit. The closing table may therefore combine
 * statistics from several choices, made for different selections of models.
 */
#include "console_modeller/applicability/time_analyses.h"

#include "console_modeller/applicability/analysis.h"
#include "console_modeller/console/questions.h"
#include "console_modeller/plots/character_plots.h"
#include "models/times/geometric.h"
#include "models/times/jelinski_moranda.h"
#include "models/times/littlewood_verrall.h"
#include "models/times/musa_basic.h"
#include "models/times/musa_okumoto.h"
#include "models/times/nhpp_times.h"
#include "support/text.h"

#include <array>

namespace qolmar {
namespace {

using Statistic = models::ApplicabilityOption;
using models::ApplicabilityRunOutputs;
using models::PrefixRange;

// Fixes the form at compile time, so that both forms have the same plain signature as the other
// runs and fit into one array of function pointers.
template <models::LvForm form>
models::Forecasts littlewood_verrall_run(models::Series times, PrefixRange range) {
    return models::lv_applicability_run(times, range, form, applicability_iterations);
}

// This model works on the time of each failure since the start, not on the gaps: 5, 3 and 4 become
// 5, 8 and 12.
models::Forecasts nhpp_run(models::Series times, PrefixRange range) {
    return models::nhtbe_applicability_run(models::running_sums(times), range);
}

// A model's position here is its index everywhere below: in the runs, the forecasts and the
// columns. The names for messages are padded to one width so that the statistics line up.
const std::vector<ModelNames> names{
    {"GEOMETRIC MODEL;", "GEOMETRIC                   ", "GEO"},
    {"JELINSKI/MORANDA MODEL;", "JELINSKI/MORANDA            ", "JAM"},
    {"LITTLEWOOD AND VERRALL-LIN  MODEL;", "LITTLEWOOD AND VERRALL-LIN  ", "LAV-L"},
    {"LITTLEWOOD AND VERRALL-QUAD MODEL;", "LITTLEWOOD AND VERRALL-QUAD ", "LAV-Q"},
    {"MUSA BASIC EXECUTION TIME MODEL;", "MUSA BASIC EXECUTION        ", "MUS-B"},
    {"MUSA LOG POISSON EXE. TIME MODEL; ", "MUSA LOG POISSON EXECUTION  ", "MUS-L"},
    {"NHPP MODEL FOR TBF DATA;", "NHPP FOR TBF DATA           ", "NPT"}};

// In the order of the names.
constexpr std::array model_runs{models::geo_applicability_run,
                                models::jm_applicability_run,
                                littlewood_verrall_run<models::LvForm::linear>,
                                littlewood_verrall_run<models::LvForm::quadratic>,
                                models::mb_applicability_run,
                                models::mo_applicability_run,
                                nhpp_run};

const Menu analysis_menu{.subject = "MODEL APPLICABILITY ANALYSIS OPTION",
                         .options = 8,
                         .list = {"   THE AVAILABLE MODEL APPLICABILITY ANALYSIS OPTIONS ARE:",
                                  "    1 THE MODEL ACCURACY STATISTIC",
                                  "    2 THE MODEL ACCURACY STATISTIC AND SCATTER PLOT",
                                  "    3 THE MODEL BIAS STATISTIC AND U-PLOT",
                                  "    4 THE MODEL BIAS STATISTIC, U-PLOT, AND SCATTER PLOT",
                                  "    5 THE MODEL NOISE STATISTIC",
                                  "    6 THE MODEL TREND STATISTIC AND Y-PLOT",
                                  "    7 FULL ANALYSIS WITH SUMMARY REPORT ONLY PRINTOUT",
                                  "    8 RETURN TO THE MAIN PROGRAM"}};

// The menu's options 1 to 6; the full analysis follows them.
struct Analysis {
    Statistic statistic;
    bool with_scatter_plot = false;
};

// Option n of the menu is entry n - 1, so the order must follow the menu. Option 4, for example,
// is the bias with a scatter plot.
constexpr Analysis analyses[] = {{Statistic::accuracy}, {Statistic::accuracy, true},
                                 {Statistic::bias},     {Statistic::bias, true},
                                 {Statistic::noise},    {Statistic::trend}};

// One visit to the menu. A model is fitted to each prefix once, however many analyses follow.
struct ApplicabilityTables {
    models::Series times;
    PrefixRange range;
    // An empty entry means that the model has not been fitted yet in this visit. The forecasts
    // depend on the times and the range, so neither may change once one is filled.
    std::array<models::Forecasts, model_runs.size()> forecasts{};
    std::vector<Column> columns = std::vector<Column>(4, Column(model_runs.size()));
};

// Relies on the statistics being numbered from 1 to 4, and on that order being the one of the
// headings in the summary table.
Column& column_of(ApplicabilityTables& tables, Statistic statistic) {
    return tables.columns[static_cast<std::size_t>(statistic) - 1];
}

// Enters the statistic in the tables. If the run fails, says so after the `marker`.
std::optional<ApplicabilityRunOutputs> analyse(Console& console, ApplicabilityTables& tables,
                                               std::size_t model, Statistic statistic,
                                               const std::string& marker = "  **") {
    // A reference, so that the fit made below is stored for the next analysis and not just used
    // once.
    models::Forecasts& forecasts = tables.forecasts[model];
    if (forecasts.empty()) {
        forecasts = model_runs[model](tables.times, tables.range);
    }
    ApplicabilityRunOutputs run = models::applicability_analysis(forecasts, statistic);

    std::optional<double>& entry = column_of(tables, statistic)[model];
    entry = statistic_or_failure(console, names[model], tables.range, run, marker);
    // The entry holds its own number, so the run can be moved out. What decides is whether there
    // is an entry: a statistic of 0 still counts as a success.
    return entry ? std::optional(std::move(run)) : std::nullopt;
}

void show_distance_plot(Console& console, const ApplicabilityTables& tables, std::size_t model,
                        const ApplicabilityRunOutputs& run, char symbol) {
    // The padding that lines up messages would only leave blanks at the end of a title.
    const std::string title(support::trim(names[model].in_messages));
    show(console, {blanks(21) + symbol + "-PLOT FOR " + title,
                   blanks(21) + "KOLMOGOROV DISTANCE IS " + long_real(run.statistic),
                   blanks(21) + "BASED ON" + integer_field(fit_count(tables.range)) + " OF" +
                       integer_field(tables.times.size()) + " POINTS"});
    u_y_plot(console, run.values, symbol);
}

void tbf_model_analysis(Console& console, ApplicabilityTables& tables, Analysis analysis) {
    const bool is_bias = analysis.statistic == Statistic::bias;
    // Bias and trend are distances shown with a plot, and that plot states the number of points
    // itself. The other two need the announcement before the first result.
    const bool is_distance = is_bias || analysis.statistic == Statistic::trend;
    const std::vector<std::size_t> selected = select_models(console, names, "SEVEN");
    if (!is_distance) {
        announce_points(console, tables.range);
    }

    // Only this statistic is cleared. Without it, a model left out or failing now would keep its
    // number from an earlier choice; the other three columns stay for the summary.
    column_of(tables, analysis.statistic) = Column(names.size());
    for (const std::size_t model : selected) {
        const std::optional<ApplicabilityRunOutputs> run =
            analyse(console, tables, model, analysis.statistic, is_bias ? " **" : "  **");
        if (!run) {
            continue;
        }
        if (is_distance) {
            show_distance_plot(console, tables, model, *run, is_bias ? 'U' : 'Y');
        } else {
            show_statistic(console, names[model], run->statistic);
        }
        if (analysis.with_scatter_plot) {
            // For the bias, the scatter plot takes the values in time order instead of those that
            // the U-plot was drawn from.
            scatter_plot(console, is_bias ? run->u_in_time_order : run->values);
        }
    }
}

void tbf_full_analysis(Console& console, ApplicabilityTables& tables) {
    // Accuracy has to come first, since the later stages look in its column to decide which models
    // to skip.
    constexpr std::pair<Statistic, const char*> stages[] = {{Statistic::accuracy, "ACCURACY"},
                                                            {Statistic::bias, "BIAS"},
                                                            {Statistic::noise, "NOISE"},
                                                            {Statistic::trend, "TREND"}};
    const std::vector<std::size_t> selected = select_models(console, names, "SEVEN");
    for (const auto& [statistic, stage] : stages) {
        announce_work(console, stage);
        column_of(tables, statistic) = Column(names.size());
        for (const std::size_t model : selected) {
            const std::string name = names[model].in_messages;
            // Only a failure in accuracy rules a model out. One that fails in bias is still tried
            // for noise and trend, and one that failed in accuracy is reported as skipped at each
            // of the three later stages.
            if (statistic == Statistic::accuracy || column_of(tables, Statistic::accuracy)[model]) {
                analyse(console, tables, model, statistic);
            } else {
                show(console, {"  **" + name + "SKIPPED BECAUSE OF PRIOR FAILURE"});
            }
        }
    }
}

} // namespace

void offer_time_analyses(Console& console, models::Series times, PrefixRange range) {
    ApplicabilityTables tables{times, range};
    int option = choose(console, analysis_menu);
    while (option >= 1 && option <= std::ssize(analyses)) {
        tbf_model_analysis(console, tables, analyses[option - 1]);
        option = choose(console, analysis_menu);
    }
    // Option 7 comes right after the six single analyses. Any other option that ended the loop
    // goes straight to the table, with whatever the columns hold.
    if (option == std::ssize(analyses) + 1) {
        tbf_full_analysis(console, tables);
    }
    show_summary_table(console, names, tables.columns);
}

} // namespace qolmar
