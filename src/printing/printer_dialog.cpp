/*
 * Runs three printer dialogs through one procedure, told apart by the purpose in a Selection that
 * also refers to the PrinterChoice to be changed. Opening copies the stored choice into the
 * controls. Accepting reads the controls into a local copy, which replaces the stored choice after
 * the checks have passed, so a refused or cancelled dialog leaves it as it was. Page setup goes
 * another way: its nested dialog saves straight into Printers::setups, and cancelling the outer
 * dialog does not undo that.
 */
#include "printing/printer_dialog.h"

#include <algorithm>

#include "resources/printing.h"
#include "ui/dialogs.h"

namespace printing {
namespace {

namespace id = resources::printer_dialog;
using platform::Printer;
using ui::Dialog;
using ui::DialogEvent;
using ui::Event;

// The printers are listed once, when the Selection is built, so a row number in the dialog keeps
// meaning the same element of `listed` until the dialog ends.
struct Selection {
    Purpose purpose;
    Printers& printers;
    PrinterChoice& choice;
    int observation_count = 0;
    std::vector<Printer> listed = platform::installed_printers();
};

// The first row when the item is not among them.
template <typename Item>
int row_of(const std::vector<Item>& items, const Item& item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? 0 : static_cast<int>(found - items.begin());
}

void PAGESETUPMSGPROC(Dialog& dialog, const DialogEvent& event,
                      const std::vector<std::string>& papers, platform::PageSetup& setup) {
    using namespace resources::page_dialog;
    if (event.kind == Event::opened) {
        dialog.set_items(paper, papers);
        dialog.select(paper, row_of(papers, setup.paper));
        dialog.set_checked(setup.landscape ? landscape : portrait);
    } else if (event.kind == Event::accept) {
        // The caller's setup is written on accept alone, so a cancelled page dialog leaves it
        // untouched.
        setup = {dialog.text(paper), dialog.checked(landscape)};
    }
}

const Printer& selected_printer(const Dialog& dialog, const Selection& selection) {
    return selection.listed[dialog.selection(id::printers).value_or(0)];
}

void setup_printer_driver(const Printer& printer, Printers& printers) {
    const auto capabilities = platform::printer_capabilities(printer);
    // page_setup() asks for the capabilities again, and the printer can go between the two calls,
    // so both results are tested.
    auto setup = page_setup(printers, printer);
    if (!capabilities || !setup) {
        platform::show_message(resources::printer_not_available);
    } else if (ui::run_dialog(resources::PAGE_SETUP, PAGESETUPMSGPROC, capabilities->papers,
                              *setup)) {
        printers.setups[describe(printer)] = *setup;
    }
}

void fill_printer_list(Dialog& dialog, const Selection& selection) {
    std::vector<std::string> rows;
    std::transform(selection.listed.begin(), selection.listed.end(), std::back_inserter(rows),
                   describe);
    dialog.set_items(id::printers, rows);
    // A printer chosen earlier but no longer installed is not in the list, and row_of() then
    // selects the first row.
    const Printer current = selection.choice.printer.value_or(platform::default_printer());
    dialog.select(id::printers, row_of(selection.listed, current));
}

void enable_observation_fields(Dialog& dialog) {
    for (const int field : {id::first_observation, id::last_observation}) {
        dialog.enable(field, dialog.checked(id::selected_observations));
    }
}

void show_choice(Dialog& dialog, const Selection& selection) {
    const PrinterChoice& choice = selection.choice;
    fill_printer_list(dialog, selection);
    dialog.set_text(id::copies, std::to_string(choice.copies));
    dialog.set_checked(static_cast<int>(choice.copies_set_in));
    // The purpose must decide which enum is used, because their numbers overlap: 123 is
    // ResultsToPrint::current for tables but ObservationRange::all for data.
    if (selection.purpose == Purpose::table) {
        dialog.set_checked(static_cast<int>(choice.results));
    } else if (selection.purpose == Purpose::data) {
        dialog.set_checked(static_cast<int>(choice.observations));
        // This reads the radio button's state, so it has to follow set_checked().
        enable_observation_fields(dialog);
        // Zero means that no range has been accepted yet, and the two fields are then left alone.
        if (choice.first_observation > 0) {
            dialog.set_text(id::first_observation, std::to_string(choice.first_observation));
            dialog.set_text(id::last_observation, std::to_string(choice.last_observation));
        }
    }
}

// The field's number; 0 after refusing it.
int checked_number(Dialog& dialog, int field, const Selection& selection) {
    const int number = ui::integer_field(dialog, field).value_or(0);
    // Copies have no upper limit here, while observations end at the count: with 50 observations,
    // 50 passes and 51 is refused.
    if (number > 0 && (field == id::copies || number <= selection.observation_count)) {
        return number;
    }
    if (field == id::copies) {
        ui::refuse_field(dialog, field, resources::bad_copies);
        dialog.set_text(field, "1");
    } else {
        ui::refuse_field(dialog, field,
                         field == id::first_observation ? resources::bad_first_observation
                                                        : resources::bad_last_observation);
    }
    return 0;
}

bool read_observations(Dialog& dialog, const Selection& selection, PrinterChoice& choice) {
    choice.observations = static_cast<ObservationRange>(ui::chosen_radio(
        dialog, {id::selected_observations, id::all_observations, id::current_data_range}));
    // Returning here keeps the earlier first and last observation in the choice, so they reappear
    // when the dialog is next opened.
    if (choice.observations != ObservationRange::selected) {
        return true;
    }
    choice.first_observation = checked_number(dialog, id::first_observation, selection);
    if (choice.first_observation == 0) {
        return false;
    }
    choice.last_observation = checked_number(dialog, id::last_observation, selection);
    if (choice.last_observation != 0 && choice.last_observation < choice.first_observation) {
        ui::refuse(dialog, resources::observations_reversed);
    }
    // A refused last observation is 0, below any accepted first one, so this one comparison covers
    // both failures: 5 to 0 and 9 to 4 each give false.
    return choice.first_observation <= choice.last_observation;
}

void accept_choice(Dialog& dialog, Selection& selection) {
    PrinterChoice choice = selection.choice;
    choice.copies = checked_number(dialog, id::copies, selection);
    // The first refusal ends the attempt, so the user gets one message at a time.
    if (choice.copies == 0 ||
        (selection.purpose == Purpose::data && !read_observations(dialog, selection, choice))) {
        return;
    }
    choice.copies_set_in =
        dialog.checked(id::copies_in_driver) ? CopiesSetIn::driver : CopiesSetIn::program;
    if (selection.purpose == Purpose::table) {
        choice.results =
            dialog.checked(id::all_results) ? ResultsToPrint::all : ResultsToPrint::current;
    }
    choice.printer = selected_printer(dialog, selection);
    // The list may be out of date by now, so the printer is queried once more before the choice is
    // stored.
    if (platform::printer_capabilities(*choice.printer)) {
        selection.choice = choice;
    } else {
        ui::refuse(dialog, resources::printer_not_available);
    }
}

// Serves PLOTSEL and TABLESEL too.
void PRNTRSELMSGPROC(Dialog& dialog, const DialogEvent& event, Selection& selection) {
    switch (event.kind) {
    case Event::opened:
        show_choice(dialog, selection);
        break;
    case Event::clicked:
        if (event.control == id::setup) {
            setup_printer_driver(selected_printer(dialog, selection), selection.printers);
        } else if (selection.purpose == Purpose::data) {
            // Any other click may have changed the radio buttons, so the fields are set from the
            // current state without asking which control was clicked.
            enable_observation_fields(dialog);
        }
        break;
    case Event::double_clicked:
        dialog.accept();
        break;
    case Event::check:
        // An empty field is passed over, so the user can leave it and fill it in later. Accepting
        // tests the fields in use again.
        if (!dialog.text(event.control).empty()) {
            checked_number(dialog, event.control, selection);
        }
        break;
    case Event::accept:
        accept_choice(dialog, selection);
        break;
    default:
        break;
    }
}

} // namespace

// The count becomes the upper limit for both observation fields. The plot and table dialogs leave
// it at 0, as they read no observations.
bool choose_data_printer(Printers& printers, int observation_count) {
    return ui::run_dialog(resources::PRNTRSEL, PRNTRSELMSGPROC,
                          Selection{Purpose::data, printers, printers.data, observation_count});
}

bool choose_plot_printer(Printers& printers) {
    return ui::run_dialog(resources::PLOTSEL, PRNTRSELMSGPROC,
                          Selection{Purpose::plot, printers, printers.plot});
}

bool choose_table_printer(Printers& printers) {
    return ui::run_dialog(resources::TABLESEL, PRNTRSELMSGPROC,
                          Selection{Purpose::table, printers, printers.table});
}

} // namespace printing
