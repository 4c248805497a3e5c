#pragma once

#include "simulator/project.h"

#include <string>
#include <string_view>

namespace simulator {

inline constexpr double model_version = 2.2;

// The project in `text`: the version, 73 parameters, then five numbers per schedule record.
// Throws a Refusal that names `path`.
ProjectParameters read_project_file(std::string_view text, const std::string& path);

} // namespace simulator
