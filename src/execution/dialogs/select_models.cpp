/*
 * Lets the user move models between the available and the chosen list, then asks for their
 * options. Moves are made directly in the tables, and the lists are refilled from there after each
 * one; the names added are noted so that Cancel can deselect them. Models that the data or
 * settings rule out are announced and deselected before the dialog opens, so it starts from a
 * selection that can run.
 */
#include "execution/dialogs/select_and_run.h"

#include "execution/dialogs/model_lists.h"
#include "execution/run_preparation.h"
#include "resources/model_selection.h"

namespace execution {
namespace {

using ui::Dialog;
using ui::DialogEvent;
using ui::Event;
namespace lists = resources::model_lists;

struct Selection {
    ModelTables& tables;
    // The tables keep a selection for each data type, and this picks the one shown.
    workspace::DataType type;
    Restrictions restrictions;
    std::vector<std::string> added; // since the dialog opened: Cancel takes them back
};

void show_lists(Dialog& dialog, const Selection& selection) {
    // Both lists are rebuilt from the tables. The new rows bring new selections, so
    // follow_selection has to come last to set the buttons.
    dialog.set_items(lists::available,
                     available_models(selection.tables, selection.type, selection.restrictions));
    dialog.set_items(lists::chosen, selection.tables.run_lists(selection.type).selected);
    follow_selection(dialog, lists::chosen);
}

void add_model(Dialog& dialog, Selection& selection) {
    // The name is copied before the lists are refilled, since the row it comes from then leaves
    // this list.
    const std::string name = dialog.text(lists::available);
    const SelectionNotice notice = select_model(selection.tables, name);
    selection.added.push_back(name);
    show_lists(dialog, selection);
    // Selects the model in its new list, looked up by name as its row is not known beforehand. The
    // second follow_selection then enables Remove, so the move can be undone at once.
    dialog.select(lists::chosen, find_listbox_string(dialog, lists::chosen, name));
    follow_selection(dialog, lists::chosen);
    // Shown last, when the lists already contain the model.
    if (notice == SelectionNotice::schneidewind_uses_all_data) {
        platform::show_message(resources::schneidewind_uses_all_data);
    }
}

void remove_model(Dialog& dialog, Selection& selection) {
    const std::string name = dialog.text(lists::chosen);
    deselect_model(selection.tables, name);
    // A model taken out again is no longer an addition, so Cancel has nothing to take back for it.
    std::erase(selection.added, name);
    show_lists(dialog, selection);
}

void SELMODELMSGPROC(Dialog& dialog, const DialogEvent& event, Selection& selection) {
    switch (event.kind) {
    case Event::opened:
        show_lists(dialog, selection);
        break;
    case Event::changed:
        follow_selection(dialog, event.control);
        break;
    case Event::clicked:
    case Event::double_clicked:
        if (const std::optional<Move> move = requested_move(dialog, event)) {
            (move->adds ? add_model : remove_model)(dialog, selection);
        }
        break;
    case Event::accept:
        // An empty choice keeps the dialog open, as there would be nothing to run.
        if (dialog.items(lists::chosen).empty()) {
            ui::refuse(dialog, resources::no_model_selected);
        }
        break;
    case Event::cancel:
        for (const std::string& name : selection.added) {
            deselect_model(selection.tables, name);
        }
        break;
    default:
        break;
    }
}

} // namespace

bool select_models(ModelTables& tables, const workspace::FailureData& data,
                   workspace::WorkspaceState& state) {
    Selection selection{tables, data.type, find_restrictions(data, state)};
    // The notices only inform. The removal is done below, for all restrictions together.
    if (selection.restrictions.unequal_intervals) {
        platform::show_message(resources::schneidewind_unavailable);
    }
    if (selection.restrictions.least_squares) {
        platform::show_message(resources::evaluation_based_unavailable);
    }
    deselect_unavailable(tables, selection.type, selection.restrictions);

    // After Cancel no options are asked for.
    if (!ui::run_dialog(resources::SELMODEL, SELMODELMSGPROC, selection)) {
        return false;
    }
    ask_for_model_options(tables, data, state);
    return true;
}

} // namespace execution
