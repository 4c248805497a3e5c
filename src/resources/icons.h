// The icons of the three kinds of window.
#pragma once

#include "platform/drawing.h"

namespace resources {

platform::Drawing main_icon();
platform::Drawing plot_icon();
platform::Drawing table_icon();

} // namespace resources
