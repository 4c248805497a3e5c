// The main window: the data listing under the main menu.
#pragma once

#include "shell/application.h"

namespace shell {

// Opens it on the left third of the screen, and loads the model definitions.
void open_main_window(Application& app);

} // namespace shell
