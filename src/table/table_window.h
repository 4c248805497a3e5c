// The window that shows one result set of the last run at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "execution/finished_results.h"
#include "platform/window.h"
#include "printing/printer_choice.h"

namespace table {

// The program has one of these; it must stay in place while its window is open.
struct ResultsTable {
    std::unique_ptr<platform::Window> window; // null while it is closed
    std::string chosen_name;                  // shown if the results have it; else their first set
};

// What the window reads as long as it is open.
struct TableSources {
    const std::optional<execution::FinishedResults>& results;
    std::function<std::string()> data_file; // the name of the failure-data file
    printing::Printers& printers;
};

// Opens the window on the first result set, or brings it to the front if it is open.
void open_results_table(ResultsTable& table, const TableSources& sources);

// To be called when the results have changed or gone.
void refresh_results_table(ResultsTable& table);

} // namespace table
