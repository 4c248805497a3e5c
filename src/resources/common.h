// What all windows and dialogs share: the help commands and the conventions' messages.
#pragma once

#include "resources/resource.h"

namespace resources {

namespace help_command {
inline constexpr int popup = 7000;
inline constexpr int help_for_help = 7050;
inline constexpr int extended = 7100;
inline constexpr int keys = 7150;
inline constexpr int index = 7200;
} // namespace help_command

inline const Message required_field_empty{"A required field has not been completed", "",
                                          MessageIcon::information};

} // namespace resources
