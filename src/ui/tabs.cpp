#include "ui/tabs.h"

#include <algorithm>
#include <cmath>

namespace ui {

int next_tab_stop(int position) {
    constexpr int spacing = 8;
    constexpr int last_stop = 151;
    return position <= 0 ? 0 : std::min(position / spacing * spacing + spacing - 1, last_stop);
}

// The text is measured a piece at a time, from one tab to the next, and the pieces' unrounded
// widths are added up: measuring all that comes before each tab, and again after each blank, makes
// a listing of long rows take many times as long to paint.
std::string expand_tabs(std::string_view text, const platform::Canvas& canvas) {
    const int average_width = canvas.metrics().average_width;
    const double blank = canvas.text_advance(" ");
    std::string expanded;
    double width = 0; // of `expanded`
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t tab = std::min(text.find('\t', start), text.size());
        const std::string_view piece = text.substr(start, tab - start);
        expanded += piece;
        width += canvas.text_advance(piece);
        if (tab < text.size()) {
            const int stop = next_tab_stop(static_cast<int>(std::lround(width)) / average_width);
            while (std::lround(width) < stop * average_width) {
                expanded += ' ';
                width += blank;
            }
        }
        start = tab + 1;
    }
    return expanded;
}

} // namespace ui
