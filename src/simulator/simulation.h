#pragma once

#include "simulator/state.h"

#include <functional>

namespace simulator {

// Draws the planned sizes. The project must outlive the simulation.
Simulation start_simulation(const ProjectParameters& project, Random random);

// Advances the time and runs the fourteen activities. Clears `running` once the schedule is over.
void simulate_step(Simulation& run);

// Simulates up to the first step at or after the end of the schedule, and reports every step.
// When `interrupted` says so, the step that follows is the last.
void run_simulation(const ProjectParameters& project, Random random,
                    const std::function<void(const SimulationState&)>& report,
                    const std::function<bool()>& interrupted);

} // namespace simulator
