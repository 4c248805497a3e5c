// The results table on paper.
#pragma once

#include "printing/print_job.h"
#include "table/columns.h"

namespace table {

// For each block of rows, as many pages as the columns need; then a page of statistics.
printing::Document table_pages(const Table& table, const std::string& data_file,
                               const printing::Paper& paper);

} // namespace table
