/*
 * Lays the table out on sheets of paper. table_pages cuts the rows and then the columns into
 * blocks that fit, and prints each pairing on a fresh copy of one titled page, so that every sheet
 * has the title and the headings of its own columns. A last page lists the run's range, the
 * goodness of fit and, for maximum likelihood, the evaluation of the predictions. Cell texts come
 * from cell_text, as they do on screen, but for the paper medium.
 */
#include "table/table_pages.h"

#include <algorithm>

#include "support/numbers.h"
#include "table/cells.h"

namespace table {
namespace {

using execution::ChiSquareResult;
using execution::KolmogorovResult;
using execution::ModelStatusRecord;
using printing::TextPage;
using support::exponential;
using support::format;
using Lines = std::vector<std::string>;

constexpr int title_line = 1;
constexpr int first_heading_line = 2;
constexpr int first_statistic_line = 4;
constexpr int first_row_line = 6;
constexpr int lines_without_rows = 9;

// The rows or columns first .. end - 1.
struct Block {
    int first = 0;
    int end = 0;
};

std::vector<Block> cut_into_blocks(int total, int fitting) {
    // At least one per block, so that first always advances, even on paper too small for a single
    // row or column. With 5 to a sheet, 22 columns are cut at 5, 10, 15 and 20, leaving 2 for the
    // last sheet; a total of 0 gives no blocks.
    const int size = std::max(1, fitting);
    std::vector<Block> blocks;
    for (int first = 0; first < total; first += size) {
        blocks.push_back({first, std::min(first + size, total)});
    }
    return blocks;
}

// In fixed pitch, neighbouring headings would run into each other.
TextPage titled_page(const Table& table, const std::string& data_file,
                     const printing::Paper& paper) {
    TextPage page(paper, {.height = paper.font.height});
    const bool likelihood = table.results.snapshot().is_maximum_likelihood();
    page.centre(title_line, title(table) + ": " + data_file +
                                (likelihood ? " - ML Estimation" : " - LS Estimation"));
    return page;
}

platform::Drawing with_footer(TextPage page, std::string footer) {
    page.centre(page.lines() - 1, std::move(footer));
    return page.drawing();
}

TextPage print_results_table_block(TextPage page, const Table& table, Block rows, Block columns) {
    for (int index = columns.first; index < columns.end; ++index) {
        const Column& column = table.columns[index];
        // Counted from the block's first column, so that each sheet begins at the left edge:
        // column 7 in a block starting at 5 stands at 2 * 18 = 36.
        const int x = (index - columns.first) * column_width;
        for (int line = 0; line < 3; ++line) {
            page.put(first_heading_line + line, x, column.heading[line]);
        }
        for (int row = rows.first; row < rows.end; ++row) {
            page.put(first_row_line + row - rows.first, x,
                     cell_text(table, column, row, Medium::paper));
        }
    }
    return page;
}

// Callers format the value even when it is not available; it is then dropped in favour of the
// marker.
std::string statistic(const char* label, bool available, const std::string& value) {
    return label + (available ? value : unavailable);
}

std::string yes_or_no(bool yes) {
    return yes ? "YES" : "NO";
}

Lines range_lines(const execution::RunSnapshot& run) {
    return {
        format("Starting point:  %d", run.first_point), format("Ending point:  %d", run.last_point),
        format("Initial parameter estimation end point:  %d", run.estimation_end),
        format("Predicted %s %d - %d",
               run.is_times() ? "times to failure for failures" : "failure counts for intervals",
               run.last_point + 1, run.last_point + run.predictions)};
}

Lines fit_lines(const execution::RunSnapshot& run, const ModelStatusRecord& status) {
    const std::string fit = exponential(status.goodness_of_fit);
    if (run.is_times()) {
        // Here YES stands for a result that is not significant, whereas the questions on bias in
        // evaluation_lines get YES for a significant one.
        const bool known = status.ks_fit_flag != KolmogorovResult::fit_failed;
        return {statistic("Kolmogorov-Smirnov goodness of fit statistic:  ", known, fit),
                statistic("Is there a fit at the 5% significance level?  ", known,
                          yes_or_no(status.ks_fit_flag == KolmogorovResult::not_significant))};
    }
    // A short last cell still lets the statistic be shown; any other result but a valid one makes
    // both lines unavailable.
    const bool known = status.chi_square_flag == ChiSquareResult::valid ||
                       status.chi_square_flag == ChiSquareResult::short_last_cell;
    return {statistic("Chi Square goodness of fit statistic:  ", known, fit),
            statistic("Number of degrees of freedom:  ", known,
                      format("%.d", status.degrees_of_freedom))};
}

Lines evaluation_lines(const execution::RunSnapshot& run, const ModelStatusRecord& status) {
    // A least-squares run adds no lines at all, rather than lines marked unavailable.
    if (!run.is_maximum_likelihood()) {
        return {};
    }
    const bool known =
        status.error_code == execution::error_code::none && !status.evaluation_skipped;
    const std::string likelihood = statistic("Final value of -ln(Prequential likelihood):  ", known,
                                             exponential(status.final_likelihood));
    if (!run.is_times()) {
        return {likelihood};
    }
    return {
        likelihood,
        statistic("Final value of model bias:  ", known, exponential(status.bias_distance)),
        statistic("Is the model biased?  ", known,
                  yes_or_no(status.biased == KolmogorovResult::significant)),
        statistic("Final value of model bias trend:  ", known, exponential(status.trend_distance)),
        statistic("Does the model bias change with time?  ", known,
                  yes_or_no(status.trend == KolmogorovResult::significant)),
        statistic("Final value of model noise:  ", known, exponential(status.noise))};
}

TextPage print_results_table_summary(TextPage page, const Table& table) {
    const execution::RunSnapshot& run = table.results.snapshot();
    const ModelStatusRecord& status = table.set.blocks.status;
    int line = first_statistic_line;
    for (const Lines& lines :
         {range_lines(run), fit_lines(run, status), evaluation_lines(run, status)}) {
        for (const std::string& text : lines) {
            page.put(line++, 0, text);
        }
    }
    return page;
}

} // namespace

printing::Document table_pages(const Table& table, const std::string& data_file,
                               const printing::Paper& paper) {
    const TextPage titled = titled_page(table, data_file, paper);
    printing::Document pages;
    int number = 1;
    // In the footers, "2-3" is the third sheet across for the second block of rows. With 120 rows
    // at 51 a page and 22 columns at 5 a sheet there are 3 * 5 pages, and then the statistics as
    // page 4. Without rows, the statistics are page 1.
    for (const Block rows : cut_into_blocks(table.rows(), titled.lines() - lines_without_rows)) {
        int sheet = 1;
        for (const Block columns : cut_into_blocks(column_count, titled.columns() / column_width)) {
            pages.push_back(with_footer(print_results_table_block(titled, table, rows, columns),
                                        format("%d-%d", number, sheet++)));
        }
        ++number;
    }
    pages.push_back(with_footer(print_results_table_summary(titled, table), format("%d", number)));
    return pages;
}

} // namespace table
