// The results table's window, dialog and messages.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace table_command {
// Numbered apart from plot_command, with overlaps: 1300 is print here but draw_from_file there.
inline constexpr int save_as = 1150;
inline constexpr int print_setup = 1250;
inline constexpr int print = 1300;
inline constexpr int select_results = 2100;
inline constexpr int next_model = 2200;
inline constexpr int previous_model = 2300;
} // namespace table_command

inline constexpr int result_set_list = 105;

extern const WindowResource RSLTTABL;
extern const DialogResource MODEL_FOR_TABLE;

// The placeholder at the end takes a further sentence, such as the reason.
inline const Message table_not_saved{"Could not save all desired results to disk.  %s", "Error"};
// Has no caption of its own, so whoever shows it must supply one.
inline constexpr const char* table_needs_memory =
    "You may need to close other applications to get enough memory for this operation.";

} // namespace resources
