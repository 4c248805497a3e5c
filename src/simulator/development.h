// Activities 0 to 7: the documentation, and then the code, is built, reused, inspected, corrected.
#pragma once

#include "simulator/state.h"

namespace simulator {

void develop_documentation(Simulation& run);
void develop_code(Simulation& run);

} // namespace simulator
