// Tab stops of the data listing, in average character widths: 0, 7, 15, 23 ... 151.
#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace ui {

// The first stop at or beyond the position; the last stop when there is none.
int next_tab_stop(int position);

// Replaces each tab by as many blanks as reach the next stop in the canvas's font.
std::string expand_tabs(std::string_view text, const platform::Canvas& canvas);

} // namespace ui
