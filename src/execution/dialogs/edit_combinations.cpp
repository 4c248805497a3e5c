/*
 * Lists the combinations that can be edited and lets the user change, remove or restore one. A
 * click goes through carry_out, which works on the selected name, and the list is then refilled
 * from the tables, so it shows what is stored after the action. The Editing object is shared by
 * these steps while the dialog runs and holds the last removed definition, which Restore hands to
 * check_and_save.
 */
#include "execution/dialogs/definition_dialogs.h"

#include "execution/definition_file.h"
#include "resources/combinations.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

namespace execution {
namespace {

using ui::Dialog;
using ui::Event;
using workspace::DataType;
namespace field = resources::edit_definitions;

struct Editing {
    ModelTables& tables;
    platform::Profile& profile;
    std::optional<ModelDefinition> last_removed;
};

// Goes through the definitions once per data type, so combinations for times between failures come
// before those for failure counts, and each group keeps the table's order.
void show_combinations(Dialog& dialog, const Editing& editing) {
    std::vector<std::string> names;
    for (const DataType type : {DataType::times_between_failures, DataType::failure_counts}) {
        for (const ModelDefinition& model : editing.tables.definitions) {
            if (model.data_type == type && is_editable_combination(editing.tables, model)) {
                names.push_back(model.name);
            }
        }
    }
    dialog.set_items(field::combinations, names);
    dialog.enable(field::combinations, !names.empty());
    dialog.enable(field::restore, editing.last_removed.has_value());
}

void remove_definition(Editing& editing, const std::string& name) {
    const Definitions& definitions = editing.tables.definitions;
    // A definition that another one still uses is kept, and the message names that user.
    if (const ModelDefinition* user = find_user_of(definitions, name)) {
        return platform::show_message(
            ui::filled(resources::combination_in_use, user->name.c_str()));
    }

    // A copy is needed, since the removal changes the table that the found pointer leads into. It
    // becomes last_removed only after the removal has succeeded, so a failure leaves the earlier
    // one restorable.
    const ModelDefinition removed = *find_definition(definitions, name);
    if (const std::error_code error = remove_combination(editing.tables, editing.profile, name)) {
        return platform::show_message(ui::filled(resources::definitions_not_written,
                                                 editing.profile.path().c_str(),
                                                 error.message().c_str()));
    }
    editing.last_removed = removed;
}

void carry_out(int button, const std::string& selected, Editing& editing) {
    if (button == field::restore) {
        // The kept definition is dropped only once it is saved, so Restore stays enabled after a
        // refusal.
        if (check_and_save(editing.tables, editing.profile, *editing.last_removed)) {
            editing.last_removed.reset();
        }
    } else if (selected.empty()) {
        platform::show_message(resources::no_combination_selected);
    } else if (button == field::modify) {
        modify_combination(editing.tables, editing.profile, selected);
    } else {
        remove_definition(editing, selected);
    }
}

void DELMODELMSGPROC(Dialog& dialog, const ui::DialogEvent& event, Editing& editing) {
    if (event.kind == Event::clicked) {
        carry_out(event.control, dialog.text(field::combinations), editing);
    }
    if (event.kind == Event::opened || event.kind == Event::clicked) {
        show_combinations(dialog, editing);
    }
}

} // namespace

void edit_combinations(ModelTables& tables, platform::Profile& profile) {
    ui::run_dialog(resources::DELMODEL, DELMODELMSGPROC, Editing{tables, profile});
}

} // namespace execution
