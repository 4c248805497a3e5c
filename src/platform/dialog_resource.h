// Dialogs as data: controls nested like the dialog itself, without coordinates. The Tab key visits
// them in the order written. In every text but a value's, "&" marks the mnemonic.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing.h"

namespace platform {

// The characters that may be typed into a field.
enum class Keys { any, digits, letters_and_digits, real };

struct EditOptions {
    Keys keys = Keys::any;
    bool required = false; // OK refuses it empty, unless it is disabled
    int max_length = 0;    // 0: no limit
    int width = 12;        // in characters
    bool read_only = false;
};

struct ListOptions {
    bool sorted = false; // alphabetically, ignoring case
    int rows = 8;
    int width = 24; // in characters
    bool fixed_pitch = false;
    bool takes_enter = false; // Enter on a row is a double click, not OK
};

enum class ButtonRole { plain, ok, cancel, help };

struct Control {
    enum class Kind {
        column,
        row,
        form,
        grid,
        group,
        buttons,
        label,
        heading,
        paragraph,
        value,
        picture,
        edit,
        list_box,
        combo_box,
        radio,
        button,
        colour_button,
        colour_sample,
    };

    Kind kind = Kind::column;
    int id = 0;
    std::string text = {};
    std::vector<Control> children = {};
    EditOptions edit = {};
    ListOptions list = {};
    ButtonRole role = ButtonRole::plain;
    int columns = 0; // of a grid
    Colour colour = {};
    Drawing drawing = {};
};

struct DialogResource {
    std::string caption;
    std::string help_file = "TRELK";
    int help_context = 0;
    bool closable = true; // false: the close box and Esc do nothing
    Control body;
};

// Arrangement

struct FormRow {
    std::string label;
    Control field;
};

Control column(std::vector<Control> children);

// Side by side. Beside a list, a column of buttons is centred.
Control row(std::vector<Control> children);

// Labels at the left, their fields lined up at the right.
Control form(std::vector<FormRow> rows);

// Filled row by row.
Control grid(int columns, std::vector<Control> cells);

// A column in a titled box, or without a box when the title is empty. The radio buttons in a group
// exclude each other, as do all those outside any group.
Control group(std::string title, std::vector<Control> children);

// A label above a control.
Control labelled(std::string text, Control control);

// The row of buttons at the foot of a dialog.
Control buttons(std::vector<Control> children);

// Things to read

Control label(std::string text);
Control heading(std::string text);
Control paragraph(std::string text);   // wraps
Control value(int id, int width = 12); // a text that the procedure sets; width in characters
Control picture(Drawing drawing);
Control colour_sample(int id);

// Things to operate

Control edit(int id, EditOptions options = {});
Control list_box(int id, ListOptions options = {});
Control combo_box(int id, ListOptions options = {});
Control radio(int id, std::string text);
Control colour_button(int id, Colour colour);
Control button(int id, std::string text);

inline constexpr int ok_id = 1;
inline constexpr int cancel_id = 2;
inline constexpr int help_id = 9;

Control ok_button(int id = ok_id, std::string text = "OK"); // Enter presses it
Control cancel_button(int id = cancel_id, std::string text = "Cancel");
Control help_button(int id = help_id, std::string text = "Help");
Control ok_cancel_help(int ok = ok_id, int cancel = cancel_id, int help = help_id);

// The controls that have a number, in the order written.
std::vector<const Control*> numbered_controls(const Control& body);

} // namespace platform
