#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// Main option 5.
void data_statistics_menu(Console& console, const ConsoleDataStore& store);

} // namespace qolmar
