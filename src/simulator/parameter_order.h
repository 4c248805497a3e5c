#pragma once

#include "simulator/project.h"

#include <array>

namespace simulator {

// One number of the project file, and where it goes: to `real` or, truncated, to `size`.
struct Parameter {
    const char* name;
    double* real = nullptr;
    Count* size = nullptr;
};

std::array<Parameter, 73> parameters_in_file_order(ProjectParameters& project);

} // namespace simulator
