/*
 * Lays failure data out as rows of a list. listing_rows picks a record index and a severity for
 * each row, listing_text turns one such row into text separated by tabs, and listing_headings
 * names the columns in the same order. A row refers to its record by index, so it must be used
 * with the data it was made from, unchanged.
 */
#include "workspace/listing.h"

#include "support/numbers.h"

namespace workspace {

using support::exponential;
using support::format;

std::vector<ListingRow> listing_rows(const FailureData& data) {
    std::vector<ListingRow> rows;
    for (int record = 0; record < record_count(data); ++record) {
        if (!holds_counts(data)) {
            rows.push_back({record, data.times[record].severity});
            continue;
        }
        const std::size_t rows_before = rows.size();
        for (int severity = data.severities.low; severity <= data.severities.high; ++severity) {
            if (data.counts[record].failures[severity] != 0) {
                rows.push_back({record, severity});
            }
        }
        // An interval without failures still gets a row. Severity 0 marks it, for which
        // listing_text shows N/A and takes the number of failures from element 0, the total.
        if (rows.size() == rows_before) {
            rows.push_back({record, 0});
        }
    }
    return rows;
}

std::string listing_text(const FailureData& data, ListingRow row) {
    if (!holds_counts(data)) {
        const FailureTimeRecord& failure = data.times[row.record];
        return format("%3d\t%s\t%3d", failure.number, exponential(failure.time).c_str(),
                      failure.severity);
    }
    const FailureCountRecord& interval = data.counts[row.record];
    const std::string severity = row.severity == 0 ? "N/A" : format("%3d", row.severity);
    // The temporary strings behind c_str() live until the whole call ends, so format can read
    // them.
    return format("%3d\t%s\t%s\t%s\t   %4d       \t%s\t%s", interval.number,
                  exponential(interval.failures[row.severity]).c_str(),
                  exponential(interval.length).c_str(),
                  exponential(interval.fraction_tested).c_str(), interval.last_interval_to_include,
                  exponential(interval.fraction_of_cumulative_failures).c_str(), severity.c_str());
}

std::vector<ListingHeading> listing_headings(const FailureData& data) {
    const std::string unit = unit_name(data.unit);
    if (!holds_counts(data)) {
        return {{0, {"Error", " No."}}, {7, {unit + " Since", "Last Failure"}}, {23, {"Severity"}}};
    }
    // These pair up with the seven fields that listing_text writes for an interval, so a change to
    // one needs the other.
    return {{0, {"Test", "Intvl"}},
            {7, {"Number of", "Failures"}},
            {23, {unit + " in a", "Test Interval"}},
            {39, {"Program Frac-", "tion Tested"}},
            {55, {"Last Interval", " to Include  "}},
            {71, {" Fraction of ", "cum. failures"}},
            {87, {"Severity"}}};
}

} // namespace workspace
