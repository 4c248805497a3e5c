// Messages of the string table whose text has blanks to fill.
#pragma once

#include "platform/message_box.h"
#include "support/numbers.h"

namespace ui {

// The message with its printf conversions filled: show_message(filled(no_file, path.c_str())).
template <typename... Values>
platform::Message filled(platform::Message message, Values... values) {
    message.text = support::format(message.text.c_str(), values...);
    return message;
}

} // namespace ui
