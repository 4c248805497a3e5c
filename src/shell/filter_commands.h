// The Filters menu.
#pragma once

#include "shell/application.h"

namespace shell {

void scale_data(Application& app);
void raise_data(Application& app);
void take_logarithm(Application& app);
void exponentiate_data(Application& app);
void change_time_units(Application& app);
void smooth_data(Application& app);
void select_severity(Application& app);
void round_data(Application& app);
void undo_last_filter(Application& app);
void undo_all_filters(Application& app);

// Asks for a unit; after Cancel it is the current one.
workspace::TimeUnit choose_time_unit(workspace::TimeUnit current);

} // namespace shell
