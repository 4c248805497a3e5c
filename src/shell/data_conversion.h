// Edit > Change data type.
#pragma once

#include "shell/application.h"

namespace shell {

void change_data_type(Application& app);

// Whether the data can be converted or modelled; if not, the user has been told why.
bool check_failure_counts(const workspace::FailureData& data);

} // namespace shell
