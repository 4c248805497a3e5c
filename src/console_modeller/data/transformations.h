#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// Main option 4. Transformed data are not saved here, so that they can be restored.
void transformations_menu(Console& console, ConsoleDataStore& store);

} // namespace qolmar
