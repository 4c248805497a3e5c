#include "platform/dialog_resource.h"

namespace platform {

using Kind = Control::Kind;

Control column(std::vector<Control> children) {
    return {.kind = Kind::column, .children = std::move(children)};
}

Control row(std::vector<Control> children) {
    return {.kind = Kind::row, .children = std::move(children)};
}

Control form(std::vector<FormRow> rows) {
    Control result{.kind = Kind::form, .columns = 2};
    for (FormRow& form_row : rows) {
        result.children.push_back(label(std::move(form_row.label)));
        result.children.push_back(std::move(form_row.field));
    }
    return result;
}

Control grid(int columns, std::vector<Control> cells) {
    return {.kind = Kind::grid, .children = std::move(cells), .columns = columns};
}

Control group(std::string title, std::vector<Control> children) {
    return {.kind = Kind::group, .text = std::move(title), .children = std::move(children)};
}

Control labelled(std::string text, Control control) {
    return column({label(std::move(text)), std::move(control)});
}

Control buttons(std::vector<Control> children) {
    return {.kind = Kind::buttons, .children = std::move(children)};
}

Control label(std::string text) {
    return {.kind = Kind::label, .text = std::move(text)};
}

Control heading(std::string text) {
    return {.kind = Kind::heading, .text = std::move(text)};
}

Control paragraph(std::string text) {
    return {.kind = Kind::paragraph, .text = std::move(text)};
}

Control value(int id, int width) {
    return {.kind = Kind::value, .id = id, .edit = {.width = width}};
}

Control picture(Drawing drawing) {
    return {.kind = Kind::picture, .drawing = std::move(drawing)};
}

Control colour_sample(int id) {
    return {.kind = Kind::colour_sample, .id = id};
}

Control edit(int id, EditOptions options) {
    return {.kind = Kind::edit, .id = id, .edit = options};
}

Control list_box(int id, ListOptions options) {
    return {.kind = Kind::list_box, .id = id, .list = options};
}

Control combo_box(int id, ListOptions options) {
    return {.kind = Kind::combo_box, .id = id, .list = options};
}

Control radio(int id, std::string text) {
    return {.kind = Kind::radio, .id = id, .text = std::move(text)};
}

Control colour_button(int id, Colour colour) {
    return {.kind = Kind::colour_button, .id = id, .colour = colour};
}

Control button(int id, std::string text) {
    return {.kind = Kind::button, .id = id, .text = std::move(text)};
}

Control ok_button(int id, std::string text) {
    return {.kind = Kind::button, .id = id, .text = std::move(text), .role = ButtonRole::ok};
}

Control cancel_button(int id, std::string text) {
    return {.kind = Kind::button, .id = id, .text = std::move(text), .role = ButtonRole::cancel};
}

Control help_button(int id, std::string text) {
    return {.kind = Kind::button, .id = id, .text = std::move(text), .role = ButtonRole::help};
}

Control ok_cancel_help(int ok, int cancel, int help) {
    return buttons({ok_button(ok), cancel_button(cancel), help_button(help)});
}

std::vector<const Control*> numbered_controls(const Control& body) {
    std::vector<const Control*> found;
    if (body.id != 0) {
        found.push_back(&body);
    }
    for (const Control& child : body.children) {
        const std::vector<const Control*> inner = numbered_controls(child);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

} // namespace platform
