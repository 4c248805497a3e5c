// The books of errors and faults. Their counts never fall: a correction removes hazard only.
#pragma once

#include "simulator/side.h"

namespace simulator {

enum class Origin { new_units, reused_units, either }; // either: by the share of new units

void inject_defects(Simulation& run, const Side& side, Count count, Origin origin);

void remove_hazard(Simulation& run, const Side& side, Count count);

// Changes `count` causes' worth of units: some deleted, some added, some modified.
void rework(Simulation& run, const Side& side, Count count);

// The chance that inspecting a unit meets a defect.
double detection_effectiveness(const Side& side);

// The share of the uncorrected errors, and of the faults, that nobody has found yet.
double doc_error_ratio(const SimulationState& state);
double code_fault_ratio(const SimulationState& state);

} // namespace simulator
