/*
 * Prints a framed table of statistics for each series that has at least one observation. Times and
 * intervals take separate paths: times show their totals above the full table, while intervals get
 * either the full table of counts or a shorter comparison of counts and lengths. Both paths build
 * their rows with the same helpers, which keep the frame aligned.
 */
#include "console_modeller/data/statistics.h"

#include "models/data_statistics.h"
#include "support/numbers.h"

#include <cmath>

namespace qolmar {
namespace {

using models::DataStatistics;

// As wide as the 3 blanks and 21-column label in `framed`, so that the star line sits over the
// frame. It must be defined before star_line, which uses it while the program starts.
const std::string margin = blanks(24);
const std::string star_line = margin + "*******************************************";

// The frame is 43 wide: a star, 41 columns of content and a star. Each row helper has to fit its
// numbers into those 41.
std::string framed(const std::string& label, const std::string& content) {
    return "   " + text_field(label, 21) + "*" + text_field(content, 41) + "*";
}

std::string row(const std::string& label, double value) {
    return framed(label, blanks(13) + long_real(value));
}

std::string row(const std::string& label, std::optional<double> left, std::optional<double> right) {
    // A statistic without a value is passed on as NaN, so the row still has two entries.
    return framed(label, blanks(3) + long_real(left.value_or(NAN)) + blanks(3) +
                             long_real(right.value_or(NAN)));
}

std::string count_row(std::size_t count) {
    return framed("NUMBER OF ENTRIES", blanks(18) + integer_field(count));
}

Records order_rows(const DataStatistics& statistics) {
    return {row("MEDIAN OF THE DATA", statistics.median),
            row("LOWER & UPPER HINGES", statistics.lower_hinge, statistics.upper_hinge),
            row("MINIMUM AND MAXIMUM", statistics.minimum, statistics.maximum)};
}

Records full_table(const DataStatistics& statistics, std::size_t count) {
    return Records{star_line} + order_rows(statistics) +
           Records{count_row(count), row("AVERAGE OF THE DATA", statistics.mean),
                   row("STD. DEV. & VARIANCE", statistics.standard_deviation, statistics.variance),
                   row("SKEWNESS & KURTOSIS", statistics.skewness, statistics.excess_kurtosis),
                   star_line};
}

Records time_statistics(const Series& series) {
    const std::span<const double> times = observations(series);
    const DataStatistics statistics = models::data_statistics(times);
    // The statistics leave out a failure-free last time, but testing time includes it. Times 5, 3,
    // 2 with the flag off give a last failure at 8 and a total of 10; with the flag on, both are
    // 10.
    const double total = statistics.sum + failure_free_time(series);
    return Records{" ", margin + clock_name(series.kind) + " TIME-BETWEEN-FAILURES",
                   margin + " RECORDED IN " + unit_name(series.units),
                   margin + " WITH TOTAL TESTING TIME OF " + long_real(total),
                   margin + " AND TIME OF LAST FAILURE OF" + long_real(statistics.sum)} +
           full_table(statistics, times.size());
}

Records interval_statistics(const Series& series) {
    const DataStatistics counts = models::data_statistics(series.values);
    const DataStatistics lengths = models::data_statistics(series.lengths);
    // Equal extremes mean that all lengths are the same, as with a single interval. Statistics of
    // the lengths would then say nothing, so only the counts are shown.
    if (lengths.minimum == lengths.maximum) {
        // Truncating first stops the format from rounding: a total of 7.6 prints as 7, not 8.
        return Records{" ", margin + "INTERVAL DATA WITH EQUAL LENGTHS",
                       margin + " WITH FAULT COUNTS TOTALING TO" +
                           support::format("%12.0f", std::trunc(counts.sum))} +
               full_table(counts, series.values.size());
    }

    Records table{" ", margin + "INTERVAL DATA WITH VARYING LENGTHS", star_line};
    table += {margin + "*------------- FAULT COUNTS --------------*"};
    table += order_rows(counts);
    table += {margin + "*----------- INTERVAL LENGTHS ------------*"};
    table += order_rows(lengths);
    // The ratio is faults per unit of testing length: 12 faults in a total length of 40 give 0.3.
    table += {margin + "*------------- COMBINATION ---------------*",
              row("COUNT & LENGTH TOTALS", counts.sum, lengths.sum),
              row("RATIO OF THE PRIOR", counts.sum / lengths.sum), count_row(series.values.size()),
              star_line};
    return table;
}

} // namespace

void data_statistics_menu(Console& console, const ConsoleDataStore& store) {
    for (const Series& series : store.series) {
        // A lone failure-free time has no observations, so it is refused here before any
        // statistics are computed. The next series still gets its turn.
        if (!has_enough(console, series, 1)) {
            continue;
        }
        show(console, series.kind == Kind::intervals ? interval_statistics(series)
                                                     : time_statistics(series));
    }
}

} // namespace qolmar
