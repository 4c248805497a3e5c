// Text measurement. Sizes are the typeface's own and grow with the font's height, so a layout
// holds on the screen, on paper and in a metafile alike. An Application must exist.
#pragma once

#include <string_view>

#include "platform/drawing.h"

namespace platform {

struct FontMetrics {
    int line_height = 0;
    int average_width = 0; // that of a digit; of every character in a fixed-pitch font
};

FontMetrics font_metrics(const Font& font);

// The length of a text along its reading direction; unrounded, lengths of parts add up to that
// of the whole but for what the font changes where two characters meet.
int text_width(const Font& font, std::string_view text);
double text_advance(const Font& font, std::string_view text);

// The fixed-pitch font for listings in a window, at the size of the user's desktop font.
Font listing_font();

// The average character width and the line height of the desktop font, in which dialogs are
// measured: the units of window geometry given in terms of dialogs.
Size dialog_base_units();

} // namespace platform
