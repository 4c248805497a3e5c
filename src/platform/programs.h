// Starting other programs. No shell is involved, and nothing waits for them to end.
#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace platform {

// A program, followed by its arguments. One of the package's own console programs gets a terminal
// to run in.
[[nodiscard]] std::error_code start_program(const std::vector<std::string>& command);

// $VISUAL, else $EDITOR in a terminal, else the desktop's text editor.
[[nodiscard]] std::error_code start_text_editor();

// $TERMINAL, else the desktop's.
[[nodiscard]] std::error_code start_terminal();

} // namespace platform
