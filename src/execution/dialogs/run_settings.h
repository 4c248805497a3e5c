// The dialogs for the method, the range and the predictions. Each is true when it ended with OK,
// and changes the settings only then.
#pragma once

#include "workspace/state.h"

namespace execution {

bool choose_estimation_method(workspace::WorkspaceState& state);
bool choose_model_range(workspace::WorkspaceState& state, const workspace::FailureData& data);
bool choose_predictions(workspace::WorkspaceState& state, const workspace::FailureData& data);

} // namespace execution
