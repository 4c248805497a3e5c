// Activities 8 to 13: tests are prepared and run, failures analysed, faults repaired, and the
// repairs validated and retested.
#pragma once

#include "simulator/state.h"

namespace simulator {

void test_and_repair(Simulation& run);

} // namespace simulator
