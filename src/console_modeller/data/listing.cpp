/*
 * Prints the stored data as one table, with a numbered row for each element and a column for each
 * series, or for the counts and lengths of intervals. The headings are chosen by data type and the
 * rows are built from the series, so a change in column width must be made in both.
 */
#include "console_modeller/data/listing.h"

namespace qolmar {
namespace {

Records column_headings(const ConsoleDataStore& store) {
    const std::string two_columns = "    ========   ==============      ==============";
    if (store.data_type == DataType::intervals) {
        return {" ", "    INTERVAL   NO. OF FAULTS       TESTING LENGTH", two_columns};
    }

    const std::string units = "     NUMBER" + blanks(7) + unit_name(store.series.front().units);
    if (store.data_type == DataType::wall_clock_and_cpu) {
        return {" ", "     FAILURE   WALL CLOCK TBF         CPU TBF",
                units + blanks(13) + unit_name(store.series.back().units), two_columns};
    }
    return {" ", "     FAILURE    TIME-BETWEEN", units, "    ========   =============="};
}

} // namespace

void list_current_data(Console& console, const ConsoleDataStore& store) {
    Records table = column_headings(store);
    // The first series sets the number of rows, and the others are indexed without a check. WC and
    // CPU times, like counts and lengths, must therefore be equally long.
    for (std::size_t i = 0; i < store.series.front().values.size(); ++i) {
        std::string row = blanks(5) + integer_field(i + 1);
        for (const Series& series : store.series) {
            row += blanks(5) + long_real(series.values[i]);
            if (series.kind == Kind::intervals) {
                row += blanks(5) + long_real(series.lengths[i]);
            }
        }
        table.push_back(row);
    }
    // True only if there is at least one value, so the last record is a data row and not a
    // heading.
    if (ends_failure_free(store.series.front())) {
        table.back() += blanks(6) + "(FAILURE-FREE)";
    }
    show(console, table);
}

} // namespace qolmar
