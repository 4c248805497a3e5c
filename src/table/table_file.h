// The results table as text that a spreadsheet reads: quoted headings, comma-separated numbers.
#pragma once

#include <string>
#include <vector>

#include "execution/finished_results.h"

namespace table {

// The run's settings, then the named sets with their values as stored and -1 where there is none.
std::string table_file_text(const execution::FinishedResults& results,
                            const std::vector<std::string>& names, const std::string& data_file);

} // namespace table
