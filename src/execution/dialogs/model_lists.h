// The two lists between which models move, in the selection and definition dialogs.
#pragma once

#include "ui/dialogs.h"

namespace execution {

// Enables Add and Remove as the selections allow. A selection in `active_list` clears the other's.
void follow_selection(ui::Dialog& dialog, int active_list);

struct Move {
    bool adds = false; // else it removes
    int row = 0;       // in the list that the model leaves
};

// The move that an event asks for, by button or double click, if any.
std::optional<Move> requested_move(const ui::Dialog& dialog, const ui::DialogEvent& event);

// The row that is exactly this name.
std::optional<int> find_listbox_string(const ui::Dialog& dialog, int list, const std::string& name);

} // namespace execution
