#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// Main option 2.
void edit_data(Console& console, ConsoleDataStore& store);

// Main option 3.
void convert_units(Console& console, ConsoleDataStore& store);

} // namespace qolmar
