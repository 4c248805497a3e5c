// The conventions that every dialog follows, so that a procedure holds only what is its own.
//
// A dialog centres itself, filters keystrokes as its resource says, and shows its help for Help
// and F1. On OK each enabled field in turn must be filled if it is required, and gets the `check`
// event that leaving it also brings; only then does `accept` arrive.
//
//     void SELSEVERMSGPROC(Dialog& dialog, const DialogEvent& event, SeverityWindow& window) {
//         switch (event.kind) {
//         case Event::opened:
//             dialog.set_text(severity::low, std::to_string(window.low));
//             break;
//         case Event::check:
//             if (ui::integer_field(dialog, event.control).value_or(0) < 1) {
//                 ui::refuse_field(dialog, event.control, resources::bad_severity);
//             }
//             break;
//         case Event::accept:
//             window.low = *ui::integer_field(dialog, severity::low);
//             break;
//         default:
//             break;
//         }
//     }
//
//     if (ui::run_dialog(resources::SELSEVER, SELSEVERMSGPROC, window)) { ...
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/dialog.h"
#include "platform/message_box.h"

namespace ui {

using platform::Dialog;
using platform::DialogEvent;
using platform::DialogProcedure;
using platform::DialogResource;
using Event = DialogEvent::Kind;

// Runs a dialog modally; true when it ended with OK.
bool run_dialog(const DialogResource& resource, const DialogProcedure& procedure);

// The same for a procedure that takes further arguments after the event.
template <typename Procedure, typename First, typename... Rest>
bool run_dialog(const DialogResource& resource, Procedure procedure, First&& first,
                Rest&&... rest) {
    return run_dialog(resource, [&](Dialog& dialog, const DialogEvent& event) {
        procedure(dialog, event, first, rest...);
    });
}

// Shows a dialog beside work that goes on and pumps messages. It closes with the object, or
// earlier by its cancel button or close box, after which is_open() is false.
std::unique_ptr<Dialog> open_dialog(const DialogResource& resource, platform::Modality modality,
                                    const DialogProcedure& procedure = {});

// Shows the message and keeps the dialog open.
void refuse(Dialog& dialog, const platform::Message& message);

// The same, and empties the field and gives it the focus.
void refuse_field(Dialog& dialog, int field, const platform::Message& message);

// True when the field holds something. Otherwise beeps, says so, gives the field the focus and
// keeps the dialog open.
bool require_field(Dialog& dialog, int field);

// The number in a field; none unless the whole text is one, finite and within the type's range.
std::optional<int> integer_field(const Dialog& dialog, int field);
std::optional<double> real_field(const Dialog& dialog, int field);

// Marks the chosen button of a group and unmarks the others; returns `chosen`.
int set_radio_group(Dialog& dialog, std::initializer_list<int> buttons, int chosen);

// The marked button of a group, or 0.
int chosen_radio(const Dialog& dialog, std::initializer_list<int> buttons);

// Centres the dialog on the main window's client area, but not past the screen's top or left.
void center_dialog(Dialog& dialog, int downward_offset = 0);

// The mask "NULL" stands for a required field, which passes when it is not empty.
bool validate_edit_field(std::string_view text, std::string_view mask);

// The keystroke filters behind Keys::digits, Keys::letters_and_digits and Keys::real.
bool NUMERICEDITPROC(char32_t typed, std::string_view text);
bool ALPHAEDITPROC(char32_t typed, std::string_view text);
bool REALEDITPROC(char32_t typed, std::string_view text);

} // namespace ui
