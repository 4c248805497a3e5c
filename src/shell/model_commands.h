// The Model menu.
#pragma once

#include "shell/application.h"

namespace shell {

// Reads the definitions from TRELK.INI, and says which of them cannot be used.
void load_models(Application& app);

void select_and_run_models(Application& app);
void set_estimation_method(Application& app);
void set_data_range(Application& app);
void set_predictions(Application& app);

} // namespace shell
