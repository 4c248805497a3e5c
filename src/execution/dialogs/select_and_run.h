// "Select and run models": the selection, the models' options, and the run with its progress
// dialog.
#pragma once

#include "execution/model_tables.h"
#include "workspace/state.h"

#include <functional>

namespace execution {

// Lets the user choose the models, and asks for the options that are missing. False after Cancel.
bool select_models(ModelTables& tables, const workspace::FailureData& data,
                   workspace::WorkspaceState& state);

void ask_for_model_options(ModelTables& tables, const workspace::FailureData& data,
                           workspace::WorkspaceState& state);

// Runs the selection while the program's windows stay alive, until it is done, the user stops it or
// `must_stop` says so. Errors are reported here. None if no selected model has finished.
std::optional<FinishedResults> run_with_progress(ModelTables& tables,
                                                 const workspace::FailureData& data,
                                                 const workspace::WorkspaceState& state,
                                                 const std::function<bool()>& must_stop);

} // namespace execution
