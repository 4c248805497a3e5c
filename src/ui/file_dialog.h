// The one procedure behind all dialogs of resources/file_dialogs.h.
#pragma once

#include <filesystem>
#include <optional>

#include "ui/dialogs.h"

namespace ui {

// Asks for a file and returns its absolute path; none after Cancel. Whether it exists, or may be
// overwritten, is the caller's question.
//
// The dialog starts in the current directory and makes the one last listed current when it is
// accepted, so that the next file dialog starts there.
//
// `extras` receives every event too, for the controls that only this dialog has. If it ends the
// dialog itself, the result is none.
std::optional<std::filesystem::path> choose_file(const DialogResource& resource,
                                                 const DialogProcedure& extras = {});

// True when there is no such file, or the user agrees to overwrite it.
bool may_overwrite(const std::filesystem::path& path, const std::string& caption);

} // namespace ui
