#pragma once

#include "workspace/data_text.h"
#include "workspace/workspace.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>

namespace workspace {

// A new workspace on the file, or why the file cannot be read, or why it is rejected.
using LoadResult = std::variant<FailureDataWorkspace, std::error_code, FormatError>;

LoadResult load_data_file(const std::filesystem::path& path);

// Makes the working data the content of `path`, which becomes the workspace's file, and their new
// unfiltered state. Data that no filter has touched are written as their text was read. After an
// error, file and workspace are as they were.
[[nodiscard]] std::error_code write_data_file(FailureDataWorkspace& data,
                                              const std::filesystem::path& path);

// A workspace without a file on new data, such as converted ones. Their values are rounded as their
// text gives them back, so that a save keeps what was shown and modelled. None when that text would
// not load.
std::optional<FailureDataWorkspace> unsaved_workspace(const FailureData& data);

bool file_exists(const std::filesystem::path& path);

// Whether the workspace's file was written, moved or deleted since it was loaded or saved.
bool file_changed(const FailureDataWorkspace& data);

} // namespace workspace
