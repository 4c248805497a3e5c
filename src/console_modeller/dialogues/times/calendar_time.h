#pragma once

#include "console_modeller/data/data_store.h"
#include "models/times/musa_basic.h"

namespace qolmar {

// Turns a desired MTBNF into the working hours that the user's team will need to reach it.
void calendar_time_component(Console& console, const Series& data,
                             const models::MbEstimateOutputs& estimate);

} // namespace qolmar
