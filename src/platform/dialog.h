// A dialog on the screen, and the events that its procedure receives.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_resource.h"

namespace platform {

namespace qt {
class DialogBox;
}

// Only the user causes events; what a procedure does to its controls causes none.
struct DialogEvent {
    enum class Kind {
        opened,         // before the dialog shows: fill the controls
        clicked,        // a plain button, a colour button or a radio button
        changed,        // the text of a field, or the selection of a list or combo box
        double_clicked, // a row of a list
        check,          // a field was left, other than for OK, Cancel or Help
        accept,         // OK or Enter; the dialog then ends with true, unless it is kept open
        cancel,         // Cancel, Esc or the close box; it then ends with false, likewise
        help,           // Help or F1
    };

    Kind kind = Kind::opened;
    int control = 0;
};

class Dialog;
using DialogProcedure = std::function<void(Dialog&, const DialogEvent&)>;

// Whether a character may be typed into a field that holds `text`.
using KeyFilter = bool (*)(char32_t typed, std::string_view text);

// Whether the program's windows take input while the dialog shows. The help viewer always does.
enum class Modality { modal, modeless };

// Controls are named by their numbers; one that the dialog lacks is a std::out_of_range.
class Dialog {
public:
    Dialog(const DialogResource& resource, DialogProcedure procedure);
    ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Sends `opened`, shows the dialog and returns at once.
    void show(Modality modality);

    // Shows it modally and waits for its end; true when it was accepted.
    bool run();

    void end(bool accepted);
    bool is_open() const;

    // Refuses what the current event stands for: OK or Cancel does not end the dialog, and the
    // click that left a field is dropped.
    void keep_open();
    bool kept_open() const;

    // Acts as if the user had pressed OK.
    void accept();

    // Fields and values; for a list or combo box, the selected row or "".
    std::string text(int id) const;
    void set_text(int id, const std::string& text);

    // Other characters are dropped with a beep.
    void filter_keys(int id, KeyFilter filter);

    bool enabled(int id) const;
    void enable(int id, bool enabled = true);
    void focus(int id);

    // Radio buttons. Checking one unchecks the others of its group.
    bool checked(int id) const;
    void set_checked(int id, bool checked = true);

    // Lists and combo boxes. Setting the items clears the selection.
    std::vector<std::string> items(int id) const;
    void set_items(int id, const std::vector<std::string>& items);
    std::optional<int> selection(int id) const;
    void select(int id, std::optional<int> row);

    // Colour samples.
    void set_colour(int id, Colour colour);

    // The dialog's outer size, and its place on the screen.
    Size size() const;
    void move(Point top_left);

private:
    std::unique_ptr<qt::DialogBox> box_;
};

// Where the main window's client area lies on the screen; the desktop when there is none.
Rect main_client_area();

} // namespace platform
