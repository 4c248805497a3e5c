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

// The row's fields, separated by tabs.
std::string listing_text(const FailureData& data, ListingRow row);

struct ListingHeading {
    int column = 0; // in characters: the tab stop of its field
    std::array<std::string, 2> lines;
};

std::vector<ListingHeading> listing_headings(const FailureData& data);

} // namespace workspace
