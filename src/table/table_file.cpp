/*
 * Builds the whole table file in memory as one string: the run's settings, then for each named set
 * a block with three heading lines and a line of 22 fields per point. Values come from
 * stored_value and not from cell_text, so the numbers of failed steps appear as stored, without
 * the markers used on screen. Headings and rows use the same rearranged copy of the columns, which
 * keeps them in step.
 */
#include "table/table_file.h"

#include "support/numbers.h"
#include "table/cells.h"

namespace table {
namespace {

std::string file_header(const execution::RunSnapshot& run, const std::string& data_file) {
    return support::format("\"%s\"\n"
                           "\"Starting Point: %4d\"\n"
                           "\"End Point: %4d\"\n"
                           "\"End point for initial parameter estimation: %4d\"\n"
                           "\"Predictions for next %d steps ahead\"\n"
                           "\"Parameter estimation method:  %s\"\n",
                           data_file.c_str(), run.first_point, run.last_point, run.estimation_end,
                           run.predictions,
                           run.is_maximum_likelihood() ? "Maximum Likelihood" : "Least Squares");
}

// The file has the estimation flag, which is 0 for convergence, and has it before the residual.
// A group of three parameters is labelled only once.
std::vector<Column> file_columns(std::vector<Column> columns) {
    // describe_columns puts the residual at index 8 and convergence at 9. The new heading has to
    // follow the swap, or it would land on the residual.
    std::swap(columns[8], columns[9]);
    columns[8].heading[2] = "     Diverge?     ";
    for (Column& column : columns) {
        if (column.parameter > 0) {
            column.heading[0].clear();
        }
    }
    return columns;
}

std::string heading_line(const std::vector<Column>& columns, int line, int fields) {
    std::string text;
    for (int i = 0; i < fields; ++i) {
        const std::string& heading = columns[i].heading[line];
        text += i == 0 ? "\"" : ",\"";
        text += heading.empty() ? std::string(column_width, ' ') : heading;
        text += '"';
    }
    return text + '\n';
}

std::string headings(const Table& table, std::vector<Column> columns) {
    const std::string second = heading_line(columns, 1, column_count);
    // These counts leave off only columns whose third heading line is empty: from index 11 on for
    // a combination, from 20 on otherwise.
    const std::string third = heading_line(columns, 2, table.set.is_combination() ? 11 : 20);
    // The labels stand one field to the right, over the middle of their group.
    columns.insert(columns.begin(), Column{});
    // The other two lines were built before the insertion, so only this one is shifted. The upper
    // bounds' label moves from index 16 to 17, which makes it the last of the 18 fields.
    return heading_line(columns, 0, 18) + second + third;
}

// Some rows have the blank before a comma instead of after it. Fields count from 1.
const char* separator_after(int field, const execution::RunSnapshot& run, std::size_t row) {
    bool blank_first = false;
    if (row < run.first_step()) {
        blank_first = field <= 2;
    } else if (row > run.last_step() && run.is_times()) {
        // After the last step of a failure-time run, the blank comes first after field 6 if the
        // row was observed and after field 7 if not. Failure counts have no such exception there.
        blank_first = field == (row < run.observed_points() ? 6 : 7);
    }
    return blank_first ? " ," : ", ";
}

std::string field_text(const Table& table, const Column& column, std::size_t row) {
    const std::optional<double> value = stored_value(table, column, row);
    // Only a column without meaning in this row gives -1; a value stored as missing is written as
    // the number that marks it.
    if (!value) {
        return "-1";
    }
    const bool whole =
        column.content == Content::point_number || column.content == Content::convergence;
    return whole ? support::fixed(*value, 0) : support::exponential(*value, 5);
}

std::string set_block(const Table& table) {
    const std::vector<Column> columns = file_columns(table.columns);
    std::string text = "\n\"" + table.set.name + "\"\n" + headings(table, columns) + '\n';
    for (int row = 0; row < table.rows(); ++row) {
        for (int field = 1; field <= column_count; ++field) {
            text += field_text(table, columns[field - 1], row);
            text +=
                field < column_count ? separator_after(field, table.results.snapshot(), row) : "\n";
        }
    }
    return text;
}

} // namespace

std::string table_file_text(const execution::FinishedResults& results,
                            const std::vector<std::string>& names, const std::string& data_file) {
    std::string text = file_header(results.snapshot(), data_file);
    for (const std::string& name : names) {
        text += set_block(make_table(results, name));
    }
    return text;
}

} // namespace table
