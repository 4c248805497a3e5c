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
        console.screen << record.substr(record.empty() ? 0 : 1) << '\n';
    }
    console.screen.flush();
}

void write_history(Console& console, const Records& records) {
    if (!console.history) {
        return;
    }
    if (const std::error_code error = append_records(*console.history, records)) {
        show_on_screen(console, {write_error_message(console.history->name, error),
                                 "    THE HISTORY FILE ENDS HERE."});
        console.history.reset();
        console.write_failed = true;
    }
}

std::string read_line(Console& console) {
    std::string line;
    if (!std::getline(console.keyboard, line)) {
        throw RunAborted{"THE INPUT ENDED WHILE AN ANSWER WAS EXPECTED."};
    }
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
