// Where the program finds its own files, whether it runs from the build tree or is installed.
#pragma once

#include <filesystem>

namespace platform {

// The directory of the running program, and so of the package's other programs.
std::filesystem::path program_directory();

std::filesystem::path help_directory();

// $XDG_CONFIG_HOME/trelk, by default under ~/.config. It may not exist yet.
std::filesystem::path configuration_directory();

} // namespace platform
