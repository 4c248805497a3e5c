/*
 * Handles the pair of lists for dialogs that move models between them. follow_selection keeps at
 * most one list selected and sets the buttons to match, and requested_move relies on those button
 * states when it turns an event into a move.
 */
#include "execution/dialogs/model_lists.h"

#include "resources/model_selection.h"

#include <algorithm>

namespace execution {

using namespace resources::model_lists;

void follow_selection(ui::Dialog& dialog, int active_list) {
    if (active_list != available && active_list != chosen) {
        return;
    }
    // The other list is cleared first, because the two lines below derive the button states from
    // what is still selected.
    dialog.select(active_list == available ? chosen : available, std::nullopt);
    dialog.enable(add, dialog.selection(available).has_value());
    dialog.enable(resources::model_lists::remove, dialog.selection(chosen).has_value());
}

std::optional<Move> requested_move(const ui::Dialog& dialog, const ui::DialogEvent& event) {
    // A double click carries the list's id, a click the button's. Both need a selected row and an
    // enabled button, so a double click can't do what its button would not.
    const auto asks = [&](int button, int list) {
        return event.control == (event.kind == ui::Event::double_clicked ? list : button) &&
               dialog.selection(list) && dialog.enabled(button);
    };
    if (asks(add, available)) {
        return Move{.adds = true, .row = *dialog.selection(available)};
    }
    if (asks(resources::model_lists::remove, chosen)) {
        return Move{.adds = false, .row = *dialog.selection(chosen)};
    }
    return std::nullopt;
}

std::optional<int> find_listbox_string(const ui::Dialog& dialog, int list,
                                       const std::string& name) {
    const std::vector<std::string> rows = dialog.items(list);
    const auto row = std::ranges::find(rows, name);
    if (row == rows.end()) {
        return std::nullopt;
    }
    return static_cast<int>(row - rows.begin());
}

} // namespace execution
