// What the main menu offers now, and what each of its commands does.
#pragma once

#include "shell/application.h"

namespace shell {

platform::MenuState main_menu_state(const Application& app);

void run_command(Application& app, int number);

} // namespace shell
