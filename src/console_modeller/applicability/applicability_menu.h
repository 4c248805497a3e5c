#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// Main option 7: how well would each model have predicted the data?
void applicability_menu(Console& console, ConsoleDataStore& store);

} // namespace qolmar
