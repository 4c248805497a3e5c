/*
 * Puts the shared behaviour of dialogs around each caller's own procedure. Both run_dialog and
 * open_dialog wrap that procedure by with_conventions, whose lambda sees an event first and
 * decides whether it goes on. A check turns down an OK through refuse or refuse_field, which mark
 * the dialog by keep_open; fields_pass reads that mark after each field and then holds `accept`
 * back. The smaller functions serve procedures that read or set controls, and the three key
 * filters are picked per field from the resource.
 */
#include "ui/dialogs.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/help.h"
#include "resources/common.h"
#include "support/numbers.h"

namespace ui {
namespace {

using platform::Control;
using platform::Keys;

std::vector<const Control*> fields_of(const DialogResource& resource) {
    std::vector<const Control*> fields = platform::numbered_controls(resource.body);
    std::erase_if(fields, [](const Control* control) {
        return control->kind != Control::Kind::edit || control->edit.read_only;
    });
    return fields;
}

platform::KeyFilter filter_for(Keys keys) {
    switch (keys) {
    case Keys::digits:
        return NUMERICEDITPROC;
    case Keys::letters_and_digits:
        return ALPHAEDITPROC;
    case Keys::real:
        return REALEDITPROC;
    default:
        return nullptr;
    }
}

// Enter leaves no field, so OK makes the checks of all of them.
bool fields_pass(Dialog& dialog, const DialogResource& resource, const DialogProcedure& procedure) {
    for (const Control* field : fields_of(resource)) {
        // A disabled field is neither required nor checked, so an input that does not apply at the
        // moment cannot block OK.
        if (!dialog.enabled(field->id)) {
            continue;
        }
        // A required field that is empty is refused by require_field and gets no `check`; an
        // optional one gets it even when empty, so a procedure's check must cope with empty text
        // there.
        if (!field->edit.required || require_field(dialog, field->id)) {
            procedure(dialog, {Event::check, field->id});
        }
        // Stopping at the first refusal gives one message for each OK and leaves the focus on the
        // field it was about.
        if (dialog.kept_open()) {
            return false;
        }
    }
    return true;
}

DialogProcedure with_conventions(const DialogResource& resource, DialogProcedure own) {
    // open_dialog passes an empty procedure by default; one that does nothing takes its place, so
    // the calls below need no test.
    if (!own) {
        own = [](Dialog&, const DialogEvent&) {};
    }
    // The resource and the procedure are captured by value because a dialog from open_dialog lives
    // on after that call has returned.
    return [resource, own](Dialog& dialog, const DialogEvent& event) {
        // The own procedure gets `opened` too, but after this block, so whatever it sets up finds
        // the dialog centred and its filters in place.
        if (event.kind == Event::opened) {
            center_dialog(dialog);
            for (const Control* field : fields_of(resource)) {
                dialog.filter_keys(field->id, filter_for(field->edit.keys));
            }
        }
        if (event.kind == Event::help) {
            platform::show_help_context(resource.help_file, resource.help_context);
        } else if (event.kind != Event::accept || fields_pass(dialog, resource, own)) {
            own(dialog, event);
        }
    };
}

} // namespace

bool run_dialog(const DialogResource& resource, const DialogProcedure& procedure) {
    return Dialog(resource, with_conventions(resource, procedure)).run();
}

std::unique_ptr<Dialog> open_dialog(const DialogResource& resource, platform::Modality modality,
                                    const DialogProcedure& procedure) {
    auto dialog = std::make_unique<Dialog>(resource, with_conventions(resource, procedure));
    dialog->show(modality);
    return dialog;
}

void refuse(Dialog& dialog, const platform::Message& message) {
    platform::show_message(message);
    dialog.keep_open();
}

void refuse_field(Dialog& dialog, int field, const platform::Message& message) {
    refuse(dialog, message);
    dialog.set_text(field, "");
    dialog.focus(field);
}

bool require_field(Dialog& dialog, int field) {
    // The test is for empty text alone: a field that holds a single blank passes.
    if (validate_edit_field(dialog.text(field), "NULL")) {
        return true;
    }
    platform::beep();
    refuse_field(dialog, field, resources::required_field_empty);
    return false;
}

std::optional<int> integer_field(const Dialog& dialog, int field) {
    return support::parse_integer(dialog.text(field));
}

std::optional<double> real_field(const Dialog& dialog, int field) {
    return support::parse_real(dialog.text(field));
}

int set_radio_group(Dialog& dialog, std::initializer_list<int> buttons, int chosen) {
    for (const int button : buttons) {
        // A 0 in the list stands for no button and is skipped. If `chosen` is not in the list, all
        // its buttons end up unmarked.
        if (button != 0) {
            dialog.set_checked(button, button == chosen);
        }
    }
    return chosen;
}

int chosen_radio(const Dialog& dialog, std::initializer_list<int> buttons) {
    // If several buttons are marked, the first in the list's order wins.
    const auto* marked = std::find_if(buttons.begin(), buttons.end(),
                                      [&](int button) { return dialog.checked(button); });
    return marked != buttons.end() ? *marked : 0;
}

// A dialog that would run past the right or bottom edge of the screen moves back onto it; where it
// is larger than the screen, its left and top edges stay on it.
void center_dialog(Dialog& dialog, int downward_offset) {
    const platform::Rect area = platform::main_client_area();
    const platform::Rect desktop = platform::desktop_area();
    const platform::Size size = dialog.size();
    // The lower bound is applied last, so it wins when both cannot be met. On a screen 1024 wide,
    // a dialog of 400 that would start at 750 moves to 624; one of 1100 gives -76 and starts at 0.
    const auto on_screen = [](int start, int length, int end) {
        return std::max(std::min(start, end - length), 0);
    };
    dialog.move(
        {on_screen(area.left + (area.width() - size.width) / 2, size.width, desktop.right),
         on_screen(area.top + (area.height() - size.height) / 2, size.height, desktop.bottom) +
             downward_offset});
}

bool validate_edit_field(std::string_view text, std::string_view mask) {
    // Any mask other than "NULL" lets every text pass, the empty one included.
    return mask != "NULL" || !text.empty();
}

bool NUMERICEDITPROC(char32_t typed, std::string_view /*text*/) {
    return typed >= '0' && typed <= '9';
}

bool ALPHAEDITPROC(char32_t typed, std::string_view text) {
    return NUMERICEDITPROC(typed, text) || (typed >= 'a' && typed <= 'z') ||
           (typed >= 'A' && typed <= 'Z');
}

bool REALEDITPROC(char32_t typed, std::string_view text) {
    constexpr std::u32string_view once_only = U"+-.DEde";
    // Digits pass at any time, the other characters while the text does not hold them yet: after
    // "1.5" a second '.' is refused. Their position is not judged, so "1-." can be typed and it is
    // left to real_field to reject it. The cast loses nothing, as it is reached only for
    // characters found in `once_only`.
    return NUMERICEDITPROC(typed, text) ||
           (once_only.find(typed) != std::u32string_view::npos &&
            text.find(static_cast<char>(typed)) == std::string_view::npos);
}

} // namespace ui
