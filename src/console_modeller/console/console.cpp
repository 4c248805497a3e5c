/*
 * Carries all text between the program and the user: records go to the screen and, while it can be
 * written, to the history file. A failed write to a file never stops the run; it is told to the
 * user and remembered in a flag. The end of the input does stop it, by an exception.
 */
#include "console_modeller/console/console.h"

#include <istream>
#include <ostream>

namespace qolmar {
namespace {

std::string write_error_message(const std::string& file_name, std::error_code error) {
    return "  **WRITE ERROR ON FILE " + file_name + " (" + error.message() + ").";
}

} // namespace

void show(Console& console, const Records& records) {
    show_on_screen(console, records);
    write_history(console, records);
}

void show_on_screen(Console& console, const Records& records) {
    for (const std::string_view record : records) {
        // The first character of a record is not printed. An empty record has none, and taking the
        // text from position 1 would throw.
        console.screen << record.substr(record.empty() ? 0 : 1) << '\n';
    }
    console.screen.flush();
}

void write_history(Console& console, const Records& records) {
    append_while_it_lasts(console, console.history, records, "HISTORY");
}

void append_while_it_lasts(Console& console, std::optional<OutputFile>& file,
                           const Records& records, const std::string& which) {
    if (!file) {
        return;
    }
    if (const std::error_code error = append_records(*file, records)) {
        const std::string name = file->name;
        // Given up first, so that the history does not try to tell its own failure.
        file.reset();
        // If another file failed, this message also goes to the history. Should that fail in turn,
        // it is given up as well, so the calls come to an end.
        show(console, {write_error_message(name, error), "    THE " + which + " FILE ENDS HERE."});
        console.write_failed = true;
    }
}

std::string read_line(Console& console) {
    std::string line;
    // An empty line is a valid answer, and so is a last line without a line break; only when
    // nothing is left to read does this throw.
    if (!std::getline(console.keyboard, line)) {
        throw RunAborted{"THE INPUT ENDED WHILE AN ANSWER WAS EXPECTED."};
    }
    // Input with Windows line ends leaves a carriage return, which would turn the answer "1" into
    // "1\r".
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

void report_write_error(Console& console, const std::string& file_name, std::error_code error) {
    show(console, {write_error_message(file_name, error)});
    console.write_failed = true;
}

} // namespace qolmar
