// Reading the user's data files, and keeping the program's own.
#pragma once

#include "console_modeller/data/data_store.h"

namespace qolmar {

struct InputFile {
    std::string name;
    std::string text;
};

// Asks until the user names a file that can be read.
InputFile ask_and_open_data_file(Console& console, Kind kind);

// The series in a standard file; asks for its units if the file has none. Throws `BadFile`.
Series read_data_file(Console& console, const InputFile& file, Kind kind);

// Says how many elements came from a file.
void report_input(Console& console, const Series& series);

// Rewrites the program's file for the series, all or nothing. The first time it asks for a name.
void store_data_file(Console& console, ConsoleDataStore& store, const Series& series);

// After a change, if the program keeps data files.
void offer_to_save(Console& console, ConsoleDataStore& store, const Series& series);

// Brings back what was last stored. If that cannot be done, says why and changes nothing.
void restore_data(Console& console, ConsoleDataStore& store, Series& series);

} // namespace qolmar
