// Failure data from the keyboard.
#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// Takes entries until the user types negative values or the store is full.
void typed_data_input(Console& console, ConsoleDataStore& store);

// Says that there are more entries than a series can hold.
void report_store_full(Console& console);

} // namespace qolmar
