// The beginning and the end of a run.
#pragma once

#include "console_modeller/run_state.h"

namespace qolmar {

// Shows the banner and asks for the history file and the plot file.
void open_session_files(RunState& run);

// Closes them.
void end_session(RunState& run);

} // namespace qolmar
