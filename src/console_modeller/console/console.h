// The keyboard, the screen and the history file that copies both.
#pragma once

#include "console_modeller/console/fields.h"
#include "console_modeller/console/output_file.h"

#include <iosfwd>

namespace qolmar {

struct Console {
    std::istream& keyboard;
    std::ostream& screen;
    std::optional<OutputFile> history{};
    bool write_failed = false; // some file lacks what the user asked to have in it
};

// Thrown when the run cannot go on: the input has ended, or a standard data file is bad.
struct RunAborted {
    std::string reason;
};

// On the screen, then in the history file.
void show(Console& console, const Records& records);

void show_on_screen(Console& console, const Records& records);

// A history file that cannot be written is reported and given up; the run goes on.
void write_history(Console& console, const Records& records);

// Adds the records to the file until a write fails. Then it says once that the file, named by
// `which` as the dialogue names it, ends there, and gives it up: nothing is added to a cut record.
void append_while_it_lasts(Console& console, std::optional<OutputFile>& file,
                           const Records& records, const std::string& which);

// The next line typed, without its line end.
std::string read_line(Console& console);

void report_write_error(Console& console, const std::string& file_name, std::error_code error);

} // namespace qolmar
