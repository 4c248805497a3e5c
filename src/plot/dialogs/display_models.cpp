/*
 * Lets the user move result sets between the executed and the shown list, with the failed ones
 * listed beside them. Each event first changes the lists or their selection, and the two buttons
 * are then enabled to match. The caller's names change only when the dialog is accepted with at
 * least one shown set.
 */
#include "plot/dialogs/plot_dialogs.h"
#include "resources/plot_dialogs.h"

namespace plot {
namespace {

namespace control = resources::display_models;

// Only one list has a selection at a time, and that of the failed models never.
void keep_selection_of(Dialog& dialog, int list) {
    dialog.select(control::failed, std::nullopt);
    if (list == control::executed) {
        dialog.select(control::shown, std::nullopt);
    } else if (list == control::shown) {
        dialog.select(control::executed, std::nullopt);
    }
}

void move_selected(Dialog& dialog, int from, int to) {
    if (!dialog.selection(from)) {
        return;
    }
    std::vector<std::string> source = dialog.items(from);
    std::vector<std::string> target = dialog.items(to);
    // The limit holds only towards the shown list and is tested before either list is changed, so
    // a refused set stays where it was.
    if (to == control::shown && target.size() >= most_shown_sets) {
        dialog.select(from, std::nullopt);
        platform::show_message(resources::too_many_shown_sets);
        return;
    }
    target.push_back(dialog.text(from));
    // Removes by value, so every entry of that name would leave the source while one arrives in
    // the target. This relies on names being unique.
    std::erase(source, target.back());
    dialog.set_items(from, source);
    dialog.set_items(to, target);
}

} // namespace

void DISPMDLSMSGPROC(Dialog& dialog, const DialogEvent& event,
                     const execution::FinishedResults& results,
                     std::vector<std::string>& shown_names) {
    switch (event.kind) {
    case ui::Event::opened:
        dialog.set_items(control::executed, results.list_a);
        dialog.set_items(control::failed, results.list_b);
        break;
    case ui::Event::changed:
        keep_selection_of(dialog, event.control);
        break;
    case ui::Event::clicked:
    case ui::Event::double_clicked:
        // An event from a list does the same as its button, so a double click on an entry moves it
        // across.
        if (event.control == control::add || event.control == control::executed) {
            move_selected(dialog, control::executed, control::shown);
        } else if (event.control == control::remove || event.control == control::shown) {
            move_selected(dialog, control::shown, control::executed);
        }
        break;
    case ui::Event::accept:
        if (dialog.items(control::shown).empty()) {
            ui::refuse(dialog, resources::no_shown_sets);
        } else {
            shown_names = dialog.items(control::shown);
        }
        break;
    default:
        break;
    }
    // Runs after every kind of event, because moving a set and changing the selection both affect
    // which button has something to act on.
    dialog.enable(control::add, dialog.selection(control::executed).has_value());
    dialog.enable(control::remove, dialog.selection(control::shown).has_value());
}

} // namespace plot
