// The fonts of a plot, and making a text fit its place.
#pragma once

#include "platform/canvas.h"

namespace plot {

inline constexpr platform::Font label_font{.height = 12};
inline constexpr platform::Font vertical_label_font{.height = 12, .vertical = true};
inline constexpr platform::Font title_font{.height = 14, .bold = true};
inline constexpr platform::Font vertical_title_font{.height = 14, .bold = true, .vertical = true};

enum class CutAt { start, end };

// The text, with "..." for as much of one end as keeps it from fitting `room`. Can be empty.
std::string shortened(std::string text, const platform::Font& font, int room,
                      CutAt side = CutAt::end);

// The font, or the largest smaller one in which a text `width` long would fit `room`, as far as
// that stays legible.
platform::Font fitted_font(platform::Font font, int width, int room);

// Draws a title with its middle at `at` along its reading direction, but between `start` and the
// canvas's right or lower edge. A title too long for that is set smaller, or at last shortened.
void draw_centred_title(platform::Canvas& canvas, platform::Point at, int start,
                        const std::string& title, platform::Font font);

} // namespace plot
