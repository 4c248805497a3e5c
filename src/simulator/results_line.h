// The 42 columns of the results.
#pragma once

#include "simulator/state.h"

#include <string>

namespace simulator {

std::string column_names_line();

std::string results_line(const SimulationState& state);

// Refuses a state in which a count has left 32 bits or a real is not finite.
void check_ranges(const SimulationState& state);

} // namespace simulator
