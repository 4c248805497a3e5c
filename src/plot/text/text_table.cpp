/*
 * Builds the text displays as rows of finished strings, so that drawing, printing and saving need
 * no knowledge of the results. `make_text_table` picks one builder by display kind. The noise and
 * fit tables follow the order of `list_a`, while the two ranking tables follow the order that
 * `rank_models` returns. The medium changes details such as column positions, padding and the text
 * for a missing value. Column positions count characters, so they must change together with the
 * headings and the table's width.
 */
#include "plot/text/text_table.h"

#include <cmath>

#include "plot/ranking/ranking.h"
#include "support/numbers.h"

namespace plot {
namespace {

using execution::FinishedResults;
using execution::ResultSet;
using execution::RunSnapshot;

constexpr const char* name_heading = "Model Name";
constexpr const char* unavailable = "UNAVAILABLE";
constexpr int name_width = 23;
constexpr int value_width = 20;

std::string heading_of(Criterion criterion, const RunSnapshot& snapshot) {
    // Indexed by the value of the criterion, so the order here must match the order of the
    // enumerators. The last entry depends on the type of data, as the two types use different
    // tests of fit.
    const std::array in_order{"-ln PL", "Model Bias", "Bias Trend", "Model Noise",
                              snapshot.is_times() ? "KS Distance" : "Chi-Square"};
    return in_order.at(static_cast<std::size_t>(criterion));
}

std::string statistic_text(Criterion criterion, const ResultSet& set, const RunSnapshot& snapshot) {
    const std::optional<float> statistic = statistic_of(criterion, set, snapshot);
    // Absence is tested before infinity: a missing statistic has no value to compare with the
    // marker.
    if (!statistic) {
        return unavailable;
    }
    return execution::is_infinite(*statistic) ? "INFINITY" : support::exponential(*statistic);
}

TextTable noise_table(const FinishedResults& results) {
    TextTable table{.columns = {0, name_width},
                    .width = 44,
                    .headings = {name_heading, heading_of(Criterion::noise, results.snapshot())}};
    for (const std::string& name : results.list_a) {
        // The result of `find` is dereferenced directly, so every name in `list_a` must belong to
        // a set of these results.
        table.rows.push_back(
            {name, statistic_text(Criterion::noise, *results.find(name), results.snapshot())});
    }
    return table;
}

// The test's verdict for times, the degrees of freedom for counts. Paper leaves a 0 blank.
std::string fit_detail(const ResultSet& set, const RunSnapshot& snapshot, Medium medium) {
    const execution::ModelStatusRecord& status = set.blocks.status;
    // Times are settled by the stored flag alone: a distance that is not significant means that
    // the model fits. The checks below apply to counts.
    if (snapshot.is_times()) {
        return status.ks_fit_flag == execution::KolmogorovResult::not_significant ? "Yes" : "No";
    }
    if (!statistic_of(Criterion::goodness_of_fit, set, snapshot)) {
        return unavailable;
    }
    // The precision of 0 in `%.d` is what makes a 0 print as nothing; other numbers look the same
    // in both formats.
    return support::format(medium == Medium::paper ? "%.d" : "%d", status.degrees_of_freedom);
}

TextTable fit_table(const FinishedResults& results, Medium medium) {
    const RunSnapshot& snapshot = results.snapshot();
    TextTable table{.columns = {0, name_width, medium == Medium::paper ? 39 : 43},
                    .width = 59,
                    .headings = {name_heading, heading_of(Criterion::goodness_of_fit, snapshot),
                                 snapshot.is_times() ? "95% Fit?" : "Deg/Freedom"}};
    for (const std::string& name : results.list_a) {
        const ResultSet& set = *results.find(name);
        table.rows.push_back({name, statistic_text(Criterion::goodness_of_fit, set, snapshot),
                              fit_detail(set, snapshot, medium)});
    }
    return table;
}

// The chance of no failure in the reliability interval, at the rate fitted to the last point.
std::optional<double> current_reliability(const ResultSet& set, const FinishedResults& results) {
    const std::size_t last = results.snapshot().last_step();
    const execution::ModelResultRecord& record = set.blocks.results.at(last);
    // A failed estimation leaves no rate to work with, so the caller shows its text for a missing
    // value.
    if (record.estimation_flag != models::ResultFlag::success) {
        return std::nullopt;
    }
    const double fitted = record.prediction;
    const double interval = results.reliability_interval;
    if (results.snapshot().is_times()) {
        // The marker for infinity has to be caught before the division. No further failure is
        // expected, so the reliability is certain.
        if (execution::is_infinite(fitted)) {
            return 1.0;
        }
        // The fitted value is a mean time between failures: with 100 and an interval of 50 the
        // result is exp(-0.5), about 0.607. A mean of 0 or less gives 0 and avoids the division.
        return fitted > 0 ? std::exp(-interval / fitted) : 0.0;
    }
    if (fitted < 0) {
        return std::nullopt; // it would give a probability above 1
    }
    const double length = results.modelled.data.at(last).interval_length;
    // The fitted value is a count for the whole interval, so it is divided by the length to get a
    // rate. With 4 failures in a length of 8 and a reliability interval of 2 this is exp(-1),
    // about 0.368. A count of 0 skips the division.
    return fitted == 0 ? 1.0 : std::exp(-fitted / length * interval);
}

TextTable summary_table(const FinishedResults& results, const workspace::RankingWeights& weights,
                        Medium medium) {
    const bool on_paper = medium == Medium::paper;
    // A file gets the missing marker as a number, so the column stays numeric for a program that
    // reads it; screen and paper get a word.
    const std::string no_reliability =
        medium == Medium::file ? support::exponential(execution::missing) : unavailable;
    TextTable table{.columns = {0, name_width, on_paper ? 43 : 33},
                    .width = 59,
                    .headings = {name_heading, "Rank", "Reliability"}};
    for (const RankedSet& ranked : rank_models(results, weights)) {
        const std::optional<double> reliability = current_reliability(*ranked.set, results);
        // On paper the precision pads the rank with zeros: 3 becomes 000003.
        table.rows.push_back({ranked.set->name,
                              support::format(on_paper ? "%.6d" : "%d", ranked.overall_rank),
                              reliability ? support::exponential(*reliability) : no_reliability});
    }
    return table;
}

// On paper the ranks go on a line of their own; elsewhere each follows its value.
void add_details(TextTable& table, const RankedSet& ranked, const RunSnapshot& snapshot,
                 Medium medium) {
    TextRow values{ranked.set->name};
    // The empty first cell stands under the model's name, which puts each rank below its own
    // value.
    TextRow ranks{""};
    for (const Criterion criterion : criteria_of(snapshot)) {
        values.push_back(statistic_text(criterion, *ranked.set, snapshot));
        ranks.push_back(support::format("   Rank:  %d", ranked.rank(criterion)));
        if (medium != Medium::paper) {
            values.back() += support::format(" (%d)", ranked.rank(criterion));
        }
    }
    // The overall rank goes on the line of values alone, so the line of ranks is one cell shorter.
    values.push_back(std::to_string(ranked.overall_rank));
    table.rows.push_back(values);
    if (medium == Medium::paper) {
        table.rows.push_back(ranks);
    }
}

TextTable details_table(const FinishedResults& results, const workspace::RankingWeights& weights,
                        Medium medium) {
    // The rows for each set must agree with what `add_details` appends for this medium, or a page
    // break could part a value from its rank.
    TextTable table{.columns = {0, name_width},
                    .headings = {name_heading},
                    .weights = {""},
                    .rows_per_set = medium == Medium::paper ? 2 : 1};
    for (const Criterion criterion : criteria_of(results.snapshot())) {
        // Each criterion appends the start of the column after its own, so the final one is left
        // for the overall rank. Two criteria give starts at 0, 23, 43 and 63, and a width of 71.
        table.columns.push_back(table.columns.back() + value_width);
        table.headings.push_back(heading_of(criterion, results.snapshot()));
        table.weights.push_back(support::format("Weight:  %d", weight_of(criterion, weights)));
    }
    table.headings.emplace_back("Rank");
    table.width = table.columns.back() + 8;
    for (const RankedSet& ranked : rank_models(results, weights)) {
        add_details(table, ranked, results.snapshot(), medium);
    }
    return table;
}

// Needs at least one cell, because the first is taken without a check. The separator goes before
// each later cell, so none trails at the end.
std::string comma_separated(const TextRow& row) {
    std::string line = row.front();
    for (std::size_t i = 1; i < row.size(); ++i) {
        line += "," + row[i];
    }
    return line + "\n";
}

} // namespace

TextTable make_text_table(PlotDisplayKind kind, Medium medium, const FinishedResults& results,
                          const workspace::RankingWeights& weights) {
    switch (kind) {
    case PlotDisplayKind::noise:
        return noise_table(results);
    case PlotDisplayKind::goodness_of_fit:
        return fit_table(results, medium);
    case PlotDisplayKind::ranking_summary:
        return summary_table(results, weights, medium);
    // Ranking details, and also any kind not named above, so a new text display needs a case of
    // its own.
    default:
        return details_table(results, weights, medium);
    }
}

std::string comma_separated(const TextTable& table) {
    // The row already ends its line, so the extra line break makes the empty line. The weights are
    // not written.
    std::string text = comma_separated(table.headings) + "\n";
    for (const TextRow& row : table.rows) {
        text += comma_separated(row);
    }
    return text;
}

} // namespace plot
