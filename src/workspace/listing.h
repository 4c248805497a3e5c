#pragma once

// The failure data as a table, for the main window and for paper.

#include "workspace/failure_data.h"

#include <string>
#include <vector>

namespace workspace {

// A failure, or the failures of one severity in one interval.
struct ListingRow {
    int record = 0;   // index into the data's records
    int severity = 0; // 0 for the only row of an interval without failures

    bool operator==(const ListingRow&) const = default;
};

std::vector<ListingRow> listing_rows(const FailureData& data);

// The row as the main window shows it, lined up for a fixed-pitch font.
std::string listing_text(const FailureData& data, ListingRow row);

// The two lines above the rows.
std::array<std::string, 2> listing_headings(const FailureData& data);

// The length of the longest line, plus 1.
int measure_widest_row(const FailureData& data);

} // namespace workspace
