// What the three kinds of window have in common: their help.
#pragma once

#include <memory>

#include "platform/window.h"

namespace ui {

// Opens a window that answers F1 in its menus and the commands of resources::help_command from the
// help file of its name. The procedure receives all other events.
//
// F1 on an item shows the context of its command number; on the popup at position k of the menu
// bar, context 1000 (k + 1); on the popup at position j of that one, 50 (j + 1) more.
std::unique_ptr<platform::Window> open_window(const platform::WindowResource& resource,
                                              const platform::Rect& frame,
                                              platform::WindowProcedure procedure,
                                              platform::MenuStateFunction menu_state);

} // namespace ui
