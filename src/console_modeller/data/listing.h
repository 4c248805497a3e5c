/*
 * Declares the printing of a store's data as a table.
 */
#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

void list_current_data(Console& console, const ConsoleDataStore& store);

} // namespace qolmar
