/*
 * Turns one result set into a Table, with headings fitted to the model and the type of data.
 * describe_columns lays the columns out: eight leading ones, residual and convergence, nine for
 * the parameters and three for the evaluation, 22 in all. Other code relies on these positions, as
 * the table file swaps two columns by index and cuts its heading lines at fixed counts. The
 * finished table refers to the results and the set instead of copying them.
 */
#include "table/columns.h"

#include "support/numbers.h"

namespace table {
namespace {

using execution::ModelIndex;

// The two heading lines under a group's label; second stays empty for a name that fits on one
// line.
struct ParameterHeading {
    const char* first;
    const char* second = "";
};

using ParameterHeadings = std::array<ParameterHeading, 3>;

constexpr ParameterHeading proportionality{"  Proportional-   ", "  ity constant    "};
constexpr ParameterHeading hazard_rate{"      Hazard      ", "       rate       "};
constexpr ParameterHeading total_faults{"      Total       ", "      Faults      "};
constexpr ParameterHeading initial_intensity{"      Initial     ", "     Intensity    "};
constexpr ParameterHeading alpha{"      Alpha       "};
constexpr ParameterHeading beta_0{"      Beta(0)     "};
constexpr ParameterHeading beta_1{"      Beta(1)     "};

// The position in the returned array is the parameter index used for estimates, bounds and flags,
// so changing an order here would put a heading over another parameter's numbers. For the
// Generalized Poisson model, options_exclude also counts on alpha being third.
ParameterHeadings parameter_headings(const execution::ResultSet& set) {
    // Tested before the model is dereferenced, so a combination never reaches the switch and gets
    // neutral headings.
    if (set.is_combination()) {
        return {{{"  First Parameter "}, {" Second Parameter "}, {"  Third Parameter "}}};
    }
    switch (*set.model) {
    case ModelIndex::geometric:
        return {{proportionality, hazard_rate, {"  Purification    ", "   tion level     "}}};
    case ModelIndex::jelinski_moranda:
        return {proportionality, hazard_rate, total_faults};
    case ModelIndex::littlewood_verrall:
        return {alpha, beta_0, beta_1};
    case ModelIndex::musa_basic:
        return {{total_faults, {"      Initial     ", "       MTBF       "}, initial_intensity}};
    case ModelIndex::musa_okumoto:
        return {beta_0, beta_1, initial_intensity};
    case ModelIndex::brooks_motley_bin:
    case ModelIndex::brooks_motley_pois:
        return {{{"       Total      ", "      Faults      "},
                 {"   P(fault de-    ", "     tection)     "},
                 {"    P(perfect     ", "  fault repair)   "}}};
    case ModelIndex::generalized_poisson:
        return {proportionality, total_faults, alpha};
    case ModelIndex::schneidewind:
        return {{{"       Beta       "}, alpha, total_faults}};
    case ModelIndex::nhpp_tbe:
    case ModelIndex::nhpp_intervals:
    case ModelIndex::yamada_s_shaped:
        break;
    }
    // The third column needs a heading in any case, because describe_columns makes three columns
    // for each group whatever the model.
    return {{proportionality, total_faults, {"  Third parameter "}}};
}

// The first heading line stays empty here; only the parameter groups put a label there.
Column column(Content content, std::string heading, std::string continued = {}) {
    return {content, {"", std::move(heading), std::move(continued)}};
}

Column reliability_column(const execution::FinishedResults& results) {
    constexpr std::array abbreviations{"Sec", "Min", "Hr", "Dy", "Wk", "Mon", "Yr"};
    // Units count from 1 in the run and from 0 in the array, so 3 gives index 2, "Hr". A unit of 0
    // wraps round to the largest std::size_t, so the single comparison below catches it along with
    // units above 7, and both give "NA".
    const auto unit = static_cast<std::size_t>(results.snapshot().time_unit) - 1;
    return column(Content::reliability, " Est. reliability: ",
                  support::exponential(results.reliability_interval, 5) + " " +
                      (unit < abbreviations.size() ? abbreviations[unit] : "NA"));
}

// The first eight columns, in which the two types of data differ.
std::vector<Column> leading_columns(const execution::FinishedResults& results) {
    const std::string unit = workspace::unit_name(results.snapshot().time_unit);
    const Column next_step = column(Content::next_step, "    Next step     ", "   Prediction     ");
    const Column estimate =
        column(Content::model_estimate, "      Model       ", "    Estimates     ");
    if (results.snapshot().is_times()) {
        return {column(Content::point_number, "   Failure no.    "),
                column(Content::observation, unit + " since", "last failure   "),
                next_step,
                estimate,
                column(Content::elapsed_time, "  Elapsed time T  ", "  from test start "),
                reliability_column(results),
                column(Content::cumulative_failures, " Est'd cumulative ", "  failures by T   "),
                column(Content::intensity, "Failure intensity ", "at elapsed time T ")};
    }
    return {column(Content::point_number, "  Test interval   "),
            column(Content::observation, "  Failures per    ", "  test interval   "),
            column(Content::interval_length, "  Test Interval   ", "  Length - " + unit),
            next_step,
            estimate,
            reliability_column(results),
            column(Content::cumulative_failures, " Est'd cumulative ", "number of failures"),
            column(Content::intensity, " Estimated failure", "  intensity at T  ")};
}

std::vector<Column> describe_columns(const execution::FinishedResults& results,
                                     const execution::ResultSet& set) {
    std::vector<Column> columns = leading_columns(results);
    columns.push_back(column(Content::residual, "Actuals-Estimates "));
    columns.push_back(column(Content::convergence, "  Did Estimates   ", "    Converge?     "));

    const ParameterHeadings headings = parameter_headings(set);
    // Fills the columns at index 10 to 18: lower bounds at 10 to 12, estimates at 13 to 15, upper
    // bounds at 16 to 18. All three columns of a group carry its label, so it can still be read
    // where a page break parts them.
    for (const auto& [content, label] : {std::pair{Content::lower_bound, "  low 95% value:  "},
                                         std::pair{Content::parameter, "   Most likely:   "},
                                         std::pair{Content::upper_bound, "  high 95% value: "}}) {
        for (int i = 0; i < 3; ++i) {
            columns.push_back({content, {label, headings[i].first, headings[i].second}, i});
        }
    }

    columns.push_back(column(Content::likelihood, "   -1 * ln(PL)    "));
    columns.push_back(column(Content::u, "       u(i)       "));
    columns.push_back(column(Content::y, "       y(i)       "));
    return columns;
}

} // namespace

Table make_table(const execution::FinishedResults& results, const std::string& name) {
    const execution::ResultSet& set = *results.find(name);
    // The elapsed times are worked out once here, so that reading a cell later takes only an
    // index.
    return {results, set, describe_columns(results, set), results.modelled.elapsed_times()};
}

std::string title(const Table& table) {
    // A set that can be displayed still counts as partial when its evaluate flag is off.
    const bool complete = table.set.is_displayable() && table.set.blocks.status.evaluate;
    return table.set.name + (complete ? " Model Results" : " Model Partial Results");
}

} // namespace table
