#include "platform/locations.h"

#include <cstdlib>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path shipped(const char* folder) {
    std::error_code ignored;
    const fs::path installed = (program_directory() / INSTALLED_DATA / folder).lexically_normal();
    return fs::is_directory(installed, ignored) ? installed : fs::path(SOURCE_DIRECTORY) / folder;
}

fs::path environment_path(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

} // namespace

fs::path program_directory() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path help_directory() {
    return shipped("help");
}

fs::path configuration_directory() {
    const fs::path chosen = environment_path("XDG_CONFIG_HOME");
    return (chosen.is_absolute() ? chosen : environment_path("HOME") / ".config") / "trelk";
}

} // namespace platform
