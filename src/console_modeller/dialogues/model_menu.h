#pragma once

#include "console_modeller/run_state.h"

namespace qolmar {

// Main option 8.
void model_execution_menu(RunState& run);

} // namespace qolmar
