#include "ui/tabs.h"

#include <algorithm>

namespace ui {

int next_tab_stop(int position) {
    constexpr int spacing = 8;
    constexpr int last_stop = 151;
    return position <= 0 ? 0 : std::min(position / spacing * spacing + spacing - 1, last_stop);
}

std::string expand_tabs(std::string_view text, const platform::Canvas& canvas) {
    const int average_width = canvas.metrics().average_width;
    std::string expanded;
    for (const char character : text) {
        if (character != '\t') {
            expanded += character;
            continue;
        }
        const int stop = next_tab_stop(canvas.text_width(expanded) / average_width);
        while (canvas.text_width(expanded) < stop * average_width) {
            expanded += ' ';
        }
    }
    return expanded;
}

} // namespace ui
