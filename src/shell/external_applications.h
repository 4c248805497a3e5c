// Starting other programs from the Edit menu, and registering them in the Setup menu.
#pragma once

#include "shell/application.h"

namespace shell {

// Menu name and path, in the order of the menu.
std::vector<platform::ProfileEntry> registered_applications(const platform::Profile& profile);

// The items that follow Notepad.
platform::Menu application_menu(const platform::Profile& profile);

// With a data file open, each waits for the user's word and then checks the file for changes.
void start_application(Application& app, int command);
void start_notepad(Application& app);
void escape_to_dos(Application& app);

void add_application(Application& app);
void remove_applications(Application& app);

} // namespace shell
