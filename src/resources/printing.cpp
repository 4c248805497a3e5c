/*
 * Describes the dialogs of printing for three sources: text, plots and the results table. One
 * builder makes the three printer choices and another the three progress dialogs, so that each
 * family differs only in caption, help and the choices of what to print. The page setup stands
 * alone, and the dialog for printing to a file is made afresh at each call.
 */
#include "resources/printing.h"

#include "resources/file_dialogs.h"

namespace resources {
namespace {

using namespace printer_dialog;

// Help contexts belong to a help file: the first number is used with both "TRELK" and "PLOT", the
// second with "RSLTTABL". File and number must be changed together.
constexpr int printer_help = 24000;
constexpr int table_printer_help = 11000;

// Four characters make 9999 the largest entry. Zero still fits, so the lower bound has to be
// checked after input.
Control number_field(int id) {
    return edit(id, {.keys = Keys::digits, .max_length = 4, .width = 6});
}

// The list is taken by value because it is extended here and then moved into the dialog. Left out,
// it is empty, and the row holds just the group for the copies, as in PLOTSEL.
DialogResource printer_selection(std::string help_file, int help_context,
                                 std::vector<Control> what_to_print = {}) {
    // Inserting at the front keeps the copies group leftmost whatever the caller adds. It must
    // happen before the list is moved into the row below.
    what_to_print.insert(
        what_to_print.begin(),
        group("Number of copies set in",
              {radio(copies_in_program, "&TRELK"), radio(copies_in_driver, "&Driver"),
               form({{"&Number of copies", number_field(copies)}})}));
    return {.caption = "Select and Configure Printers",
            .help_file = std::move(help_file),
            .help_context = help_context,
            .body = column(
                {labelled("&Available printers", list_box(printers, {.rows = 5, .width = 40})),
                 row(std::move(what_to_print)),
                 buttons({ok_button(108), cancel_button(109), button(setup, "Set&up...")})})};
}

// Its help is that of the printer choice of the window that prints.
DialogResource in_progress(std::string caption, std::string help_file, int help_context) {
    // As the dialog is not closable, its Cancel button, number 101, is the one way out that it
    // offers the user.
    return {.caption = std::move(caption),
            .help_file = std::move(help_file),
            .help_context = help_context,
            .closable = false,
            .body = column({label("The pages are being sent to the printer."),
                            buttons({cancel_button(101)})})};
}

} // namespace

// The two number fields sit in the same group as the radio buttons but belong to the choice of
// selected observations.
const DialogResource PRNTRSEL =
    printer_selection("TRELK", printer_help,
                      {group("Select data to print",
                             {radio(current_data_range, "&Current data range"),
                              radio(all_observations, "All &observations"),
                              radio(selected_observations, "&Select observations"),
                              form({{"&First observation", number_field(first_observation)},
                                    {"&Last observation", number_field(last_observation)}})})});

const DialogResource PLOTSEL = printer_selection("PLOT", printer_help);

const DialogResource TABLESEL = printer_selection(
    "RSLTTABL", table_printer_help,
    {group("Select results to print", {radio(current_results, "&Current model results"),
                                       radio(all_results, "All model &results")})});

// Names no help file, unlike the printer choices, so that field keeps its default.
const DialogResource PAGE_SETUP{
    .caption = "Print Setup",
    .help_context = printer_help,
    .body = column({form({{"&Paper", combo_box(page_dialog::paper)}}),
                    group("Orientation", {radio(page_dialog::portrait, "Po&rtrait"),
                                          radio(page_dialog::landscape, "&Landscape")}),
                    ok_cancel_help()})};

const DialogResource PRINTTEXTDLG = in_progress("Text Printing In Progress", "TRELK", printer_help);
const DialogResource PRINTPLOTDLG = in_progress("Plot Printing In Progress", "PLOT", printer_help);
const DialogResource PRINTTBLDLG =
    in_progress("Table Printing In Progress", "RSLTTABL", table_printer_help);

// Uses the help of the text printer choice, whichever kind of print goes to the file.
DialogResource pdf_file_dialog() {
    return save_dialog("Print To File", "TRELK", printer_help);
}

} // namespace resources
