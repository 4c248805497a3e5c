/*
 * Turns one model fit into lines of text and appends them to the plot file. A heading suited to
 * the kind of data carries the result of the goodness-of-fit test, and blocks of numbers follow in
 * a fixed order: raw, smoothed raw, predicted, residual and smoothed residual. The residuals are
 * computed once and serve both of their blocks.
 */
#include "console_modeller/plots/plot_file.h"

#include "console_modeller/plots/smoother.h"

namespace qolmar {
namespace {

Records time_heading(const std::string& header, const ModelFitRecord& fit) {
    // Only a significant distance counts against the model; any other verdict gets the favourable
    // wording.
    const bool rejected = fit.verdict == models::KolmogorovVerdict::significant;
    return {header + blanks(3) + unit_name(fit.data.units),
            " FAILURE NUMBER      " + clock_name(fit.data.kind) + " EXPENDITURE",
            " THE CALCULATED KOLMOGOROV DISTANCE IS" + long_real(fit.ks_distance),
            rejected ? " THE MODEL MAY NOT PROVIDE AN ADEQUATE FIT AT THE 0.05 LEVEL"
                     : " THE MODEL MAY PROVIDE AN ADEQUATE FIT AT THE 0.05 LEVEL"};
}

Records count_heading(const std::string& header, const ModelFitRecord& fit) {
    const Records labels{header, " INTERVAL NUMBER     FAULT COUNT         TESTING LENGTH "};
    const models::ChiSquare test = chi_square(fit, models::standard_cell_frequency);
    // With no degrees of freedom there is no statistic to print, so this is settled before the
    // test's numbers are used.
    if (test.flag == models::ChiSquareFlag::no_degrees_of_freedom) {
        return labels + Records{" CHI-SQUARE STATISTIC NOT AVAILABLE", " "};
    }

    const bool short_cell = test.flag == models::ChiSquareFlag::short_last_cell;
    // The blank line stands in when the last cell is not short. Each outcome thus gives four
    // heading lines, as many as for time data, and the blocks start at the same line for both
    // kinds.
    return labels + Records{" CHI-SQUARE STATISTIC IS" + long_real(test.statistic) + " WITH" +
                                integer_field(test.degrees_of_freedom, 6) + " DEGREES-OF-FREEDOM",
                            short_cell ? " THE GREATEST VALUE FOR THE LAST CELL WAS" +
                                             long_real(test.last_cell)
                                       : " "};
}

Records value_block(const std::string& name, std::span<const double> values,
                    std::span<const double> second_column = {}) {
    Records block{" VALUES FOR " + name + " DATA PLOT"};
    // The second column is read by the index of the first, so unless it is empty it must be at
    // least as long. When empty, it leaves one number to a line.
    for (std::size_t i = 0; i < values.size(); ++i) {
        block.push_back(" " + long_real(values[i]) +
                        (second_column.empty() ? "" : long_real(second_column[i])));
    }
    return block;
}

Records smoothed_block(const std::string& name, std::span<const double> values) {
    // For a short series this one message replaces the whole block, its title included, so a
    // reader of the file can't count on finding a smoothed block of values.
    if (values.size() < fewest_to_smooth) {
        return {" *** SAMPLE SIZE TOO SMALL TO SMOOTH ***"};
    }
    return value_block("SMOOTHED " + name, smooth_twice(values));
}

} // namespace

void write_plot_file(Console& console, std::optional<OutputFile>& file, const std::string& title,
                     const ModelFitRecord& fit) {
    const std::span<const double> data = observations(fit.data);
    const std::vector<double> differences = residuals(fit);
    const std::string header = " " + title + blanks(5) + integer_field(data.size(), 5);

    // The kind of data decides which test is reported: chi-square for interval counts, the
    // Kolmogorov distance for times.
    Records records =
        fit.data.kind == Kind::intervals ? count_heading(header, fit) : time_heading(header, fit);
    records += {" "};
    // The lengths form a second column beside the raw values. No other block has one.
    records += value_block("RAW", data, fit.data.lengths);
    records += smoothed_block("RAW", data);
    records += value_block("PREDICTED", fit.fitted);
    records += value_block("RESIDUAL", differences);
    records += smoothed_block("RESIDUAL", differences);
    append_while_it_lasts(console, file, records, "PLOT");
}

} // namespace qolmar
