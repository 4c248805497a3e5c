#pragma once

// The text of a failure-data file: a line that names the time unit, then either
//
//     failure  time  severity
//
// for each failure, or for each test interval and severity
//
//     interval  failures  length  fraction-tested  last-to-include  cumulative-fraction  severity
//
// Blank lines are skipped, and so is whatever follows the last field of a line.

#include "workspace/failure_data.h"

#include <string>
#include <string_view>
#include <variant>

namespace workspace {

struct FormatError {
    int line = 0; // from 1
    std::string reason;
};

std::variant<FailureData, FormatError> parse_data_text(std::string_view text);

std::string serialize_data_text(const FailureData& data);

} // namespace workspace
