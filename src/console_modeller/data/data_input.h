#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// Main option 1. The first call also settles the data type and whether data files are kept.
void data_input(Console& console, ConsoleDataStore& store);

} // namespace qolmar
