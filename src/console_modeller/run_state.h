#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

// All that lasts from the start of a run to its end.
struct RunState {
    Console console;
    ConsoleDataStore store{};
    std::optional<OutputFile> plot_file{};
    double program_maximum = 1000; // the most periods that a prediction looks ahead
};

} // namespace qolmar
