// Everything that TRELK holds, and how a change of one part reaches the others.
#pragma once

#include "execution/model_tables.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "plot/plot_windows.h"
#include "printing/printer_choice.h"
#include "table/table_window.h"
#include "workspace/conversion.h"
#include "workspace/filters.h"

#include <map>
#include <memory>
#include <optional>

namespace shell {

// Its windows refer to it, so it stays where it is made.
struct Application {
    // Reads TRELK.INI, which the first start creates, from the directory. Opens no window.
    explicit Application(const std::filesystem::path& configuration_directory);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    platform::Profile profile;
    workspace::FailureDataWorkspace data;
    workspace::WorkspaceState state;
    execution::ModelTables models;
    std::optional<execution::FinishedResults> results;
    printing::Printers printers;

    // Kept from one use of their dialogs to the next.
    std::map<workspace::Filter, workspace::FilterParameters> filter_parameters;
    workspace::Placement placement = workspace::Placement::random;
    workspace::RandomSequence random;

    bool exit_after_run = false; // the user asked to exit while models were running

    std::unique_ptr<platform::Window> window;
    table::ResultsTable table;
    plot::PlotWindows plots;
};

// A file's data take the place of the workspace: results go, and a new plot window on the data
// takes the place of every other.
void replace_data(Application& app, workspace::FailureDataWorkspace data);

// Converted data take the place of the workspace: results go, and the first plot window remains,
// on the new data.
void replace_by_converted_data(Application& app, workspace::FailureDataWorkspace data);

// No data, no results and no windows on them, as at the start.
void close_data_file(Application& app);

// The working data have changed: results stay on show, marked as stale.
void data_changed(Application& app);

// The range, method or predictions have changed: the next run computes every model anew.
void settings_changed(Application& app);

} // namespace shell
