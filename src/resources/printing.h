// The dialogs and messages of printing.
#pragma once

#include "resources/resource.h"

namespace resources {

// The radio buttons have the numbers of the choices that they stand for.
namespace printer_dialog {
// OK and Cancel of the printer choice take 108 and 109 directly in the builder, so those two are
// occupied although no name here shows it.
inline constexpr int copies = 106;
inline constexpr int printers = 107;
inline constexpr int setup = 110;
inline constexpr int first_observation = 113;
inline constexpr int last_observation = 114;
inline constexpr int copies_in_program = 118;
inline constexpr int copies_in_driver = 121;
inline constexpr int selected_observations = 122;
inline constexpr int all_observations = 123;
inline constexpr int current_data_range = 124;
// 123 and 124 are used twice: for observations in PRNTRSEL and for model results in TABLESEL. That
// works because no dialog holds both pairs; a dialog that joined them would have two buttons with
// one number.
inline constexpr int current_results = 123;
inline constexpr int all_results = 124;
} // namespace printer_dialog

namespace page_dialog {
// A separate dialog with its own numbering, which is why 101 can also be the Cancel button of the
// progress dialogs.
inline constexpr int paper = 101;
inline constexpr int portrait = 102;
inline constexpr int landscape = 103;
} // namespace page_dialog

// A const object at namespace scope is private to its source file by default, so extern is needed
// here for the definitions to be reachable from others.
extern const DialogResource PRNTRSEL;
extern const DialogResource PLOTSEL;
extern const DialogResource TABLESEL;
extern const DialogResource PAGE_SETUP;
extern const DialogResource PRINTTEXTDLG;
extern const DialogResource PRINTPLOTDLG;
extern const DialogResource PRINTTBLDLG;

DialogResource pdf_file_dialog();

inline constexpr const char* configuration_error = "Printer configuration error";
// An entry of 0 can be typed into the copies field, and this is the text for it.
inline const Message bad_copies{"The number of copies  must be an integer greater than 0.",
                                configuration_error};
inline const Message bad_first_observation{
    "The first observation must be an integer greater than 0 and less than the number of test "
    "intervals.",
    configuration_error};
inline const Message bad_last_observation{
    "The last observation must be an integer greater than 0 and less than the number of test "
    "intervals.",
    configuration_error};
// Equal ends are allowed: 5 to 5 is a range of one observation, while 6 to 5 is reversed.
inline const Message observations_reversed{
    "The first observation must be an integer equal to or less than the last.",
    configuration_error};
inline const Message printer_not_available{"Specified printer driver is not available",
                                           "Printer Setup"};

// What can end a job. The caption is that of the job's purpose.
namespace print_error {
// Plain texts instead of Message objects, since the caption varies with the job and must be joined
// to them when shown.
inline constexpr const char* general = "General Error.";
inline constexpr const char* cancelled = "Print job cancelled from TRELK.";
inline constexpr const char* disk_full = "Insufficient disk space to print.";
inline constexpr const char* no_memory = "Insufficient memory to print.";
// Takes the printer's name; the next text takes two strings, the file name and then the reason.
inline constexpr const char* printer_gone = "The printer \"%s\" is not available.";
inline constexpr const char* file_not_written = "Cannot write \"%s\":  %s.";
inline constexpr const char* nothing_to_print = "There is nothing to print in the chosen range.";
} // namespace print_error

} // namespace resources
