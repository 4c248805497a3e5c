/*
 * Works out what one cell of the table shows, in two stages. stored_value first asks applies
 * whether the column has a meaning in that row, and only then reads the number from the run's
 * result blocks. cell_text takes that number and puts a marker in its place where the model does
 * not produce it, where estimation failed or where no value came out. Code that wants the raw
 * numbers stops after the first stage. Nothing here changes the table, so cells can be read in any
 * order.
 */
#include "table/cells.h"

#include "support/numbers.h"

namespace table {
namespace {

constexpr const char* not_applicable = "       N/A        ";

std::string number(double value) {
    return support::exponential(value, 5);
}

std::string number_or_infinity(double value) {
    return execution::is_infinite(value) ? "     INFINITY     " : number(value);
}

// Guards the reads in stored_value. Steps run from first_step to last_step inclusive, but
// likelihood, u and y end one row earlier: with steps in rows 9 to 20, row 20 has a next-step
// prediction and parameters, yet no likelihood. Observations and residuals depend on
// observed_points instead, and the columns left to the default case apply in every row.
bool applies(Content content, const execution::RunSnapshot& run, std::size_t row) {
    const bool is_step = run.first_step() <= row && row <= run.last_step();
    switch (content) {
    case Content::observation:
    case Content::residual:
        return row < run.observed_points();
    case Content::next_step:
    case Content::convergence:
    case Content::lower_bound:
    case Content::parameter:
    case Content::upper_bound:
        return is_step;
    case Content::likelihood:
        return is_step && row != run.last_step();
    case Content::u:
    case Content::y:
        return is_step && row != run.last_step() && run.is_times();
    default:
        return true;
    }
}

// Without an estimate there is no difference to take.
double residual(double observed, float estimate) {
    return estimate == execution::missing ? execution::missing : observed - estimate;
}

// A combination has one verdict for the whole set, so row is ignored there; otherwise each step
// has its own flag.
bool step_failed(const execution::ResultSet& set, std::size_t row) {
    if (set.is_combination()) {
        return !set.is_displayable();
    }
    return set.blocks.results[row].estimation_flag != models::ResultFlag::success;
}

// The Generalized Poisson model has either an estimate of alpha or bounds, never both.
bool options_exclude(const Table& table, const Column& column) {
    if (table.set.model != execution::ModelIndex::generalized_poisson) {
        return false;
    }
    const execution::RunSnapshot& run = table.results.snapshot();
    const bool alpha_estimated =
        run.is_maximum_likelihood() &&
        run.options.weighting == workspace::PoissonWeighting::alpha_estimated;
    // When alpha is estimated, every bound column is excluded, whichever parameter it belongs to,
    // and the three estimates stay. Otherwise alpha's column goes from all three groups, index 2
    // being its place in this model's headings.
    return alpha_estimated ? column.content != Content::parameter : column.parameter == 2;
}

bool model_produces(const Table& table, const Column& column) {
    // The flags lie in groups of three, in the order lower bound, estimate, upper bound, so those
    // Content values must stay adjacent and in that order. The upper bound of the second parameter
    // has flag 3 * 2 + 1 = 7. A combination is ruled out before its flags are read.
    const int group = static_cast<int>(column.content) - static_cast<int>(Content::lower_bound);
    return !table.set.is_combination() && table.set.column_flags[3 * group + column.parameter] &&
           !options_exclude(table, column);
}

std::string parameter_text(const Table& table, const Column& column, std::size_t row,
                           double value) {
    // The order of the tests decides which marker wins: a column that the model does not fill says
    // N/A even in a row whose step failed.
    if (!model_produces(table, column)) {
        return not_applicable;
    }
    if (step_failed(table.set, row)) {
        return unavailable;
    }
    if (column.content == Content::parameter) {
        return number(value);
    }
    // From here on the column is a bound. A least-squares run shows N/A for it, while the
    // estimates above are shown for either method.
    if (!table.results.snapshot().is_maximum_likelihood()) {
        return not_applicable;
    }
    return value == execution::missing ? unavailable : number(value);
}

std::string evaluation_text(const Table& table, double value) {
    if (!table.results.snapshot().is_maximum_likelihood()) {
        return not_applicable;
    }
    const bool evaluated =
        table.set.is_displayable() && !table.set.blocks.status.evaluation_skipped;
    return evaluated ? number(value) : unavailable;
}

std::string final_fit_text(const Table& table, Content content, std::size_t row, double value,
                           Medium medium) {
    const execution::RunSnapshot& run = table.results.snapshot();
    // These columns follow the last step and not the step in this row, so a failure there makes
    // them unavailable from top to bottom.
    if (step_failed(table.set, run.last_step())) {
        return unavailable;
    }
    if (content == Content::residual) {
        // The estimate is tested, not the difference, since a genuine difference might happen to
        // equal the marker for a missing value. Subtracting an infinite estimate gives minus
        // infinity, hence the sign in the text.
        const float estimate = table.set.blocks.results[row].prediction;
        if (estimate == execution::missing) {
            return unavailable;
        }
        return execution::is_infinite(estimate) ? "    -INFINITY     " : number(value);
    }
    if (value == execution::missing) {
        return unavailable;
    }
    // A negative reliability is raised to 0 on paper, and on screen for failure times: -0.02 is
    // shown as 0 there, but stays -0.02 on screen for failure counts.
    if (content == Content::reliability && (run.is_times() || medium == Medium::paper)) {
        return number(value > 0 ? value : 0);
    }
    return number_or_infinity(value);
}

} // namespace

std::optional<double> stored_value(const Table& table, const Column& column, std::size_t row) {
    if (!applies(column.content, table.results.snapshot(), row)) {
        return std::nullopt;
    }
    const execution::ModelledDataPoint& point = table.results.modelled.data[row];
    const execution::ResultBlocks& blocks = table.set.blocks;
    switch (column.content) {
    case Content::point_number:
        return table.results.modelled.point_number(row);
    case Content::observation:
        return point.value;
    case Content::interval_length:
        return point.interval_length;
    case Content::next_step:
        return blocks.results[row].most_likely;
    case Content::model_estimate:
        return blocks.results[row].prediction;
    case Content::elapsed_time:
        return table.elapsed_times[row];
    case Content::reliability:
        return blocks.curves[row].reliability;
    case Content::cumulative_failures:
        return blocks.curves[row].cumulative_failures;
    case Content::intensity:
        return blocks.curves[row].intensity;
    case Content::residual:
        return residual(point.value, blocks.results[row].prediction);
    case Content::convergence:
        return static_cast<int>(blocks.results[row].estimation_flag);
    case Content::lower_bound:
        return blocks.lower_bounds[row][column.parameter];
    case Content::parameter:
        return blocks.estimates[row][column.parameter];
    case Content::upper_bound:
        return blocks.upper_bounds[row][column.parameter];
    case Content::likelihood:
        return blocks.evaluations[row].running_likelihood;
    case Content::u:
        return blocks.evaluations[row].u;
    case Content::y:
        return blocks.evaluations[row].y;
    }
    return std::nullopt;
}

std::string cell_text(const Table& table, const Column& column, std::size_t row, Medium medium) {
    const std::optional<double> value = stored_value(table, column, row);
    if (!value) {
        return not_applicable;
    }
    switch (column.content) {
    case Content::point_number:
        return support::fixed(*value, 0);
    case Content::observation:
    case Content::interval_length:
    case Content::elapsed_time:
        return number(*value);
    case Content::next_step:
        return step_failed(table.set, row) ? unavailable : number_or_infinity(*value);
    case Content::convergence:
        if (table.set.is_combination()) {
            return not_applicable;
        }
        return step_failed(table.set, row) ? "      NO" : "     YES";
    case Content::lower_bound:
    case Content::parameter:
    case Content::upper_bound:
        return parameter_text(table, column, row, *value);
    case Content::likelihood:
    case Content::u:
    case Content::y:
        return evaluation_text(table, *value);
    default:
        return final_fit_text(table, column.content, row, *value, medium);
    }
}

} // namespace table
