// The File menu. Data that exist nowhere else are never given up without a question.
#pragma once

#include "platform/message_box.h"
#include "shell/application.h"

namespace shell {

void choose_and_open_data_file(Application& app);

// Each is true when the data were saved; if not, the user cancelled or has been told why.
bool save_data_file(Application& app);
bool save_data_file_as(Application& app);

// Puts the question if there are unsaved data, and saves them on Yes. False when the caller must
// stop: after Cancel, or a save that did not happen.
bool may_discard_data(Application& app, const platform::Message& question);

// Loads the data file again if another program has changed it.
void reload_after_external_program(Application& app);

// While models run it only stops them, and is called again when they have stopped.
void exit_application(Application& app);

} // namespace shell
