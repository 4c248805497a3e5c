/*
 * Fits lettering into a limited length by two means: a smaller font, and cutting characters from
 * one end with dots in their place. draw_centred_title applies them in that order, then slides the
 * title off its centre if it would cross either limit.
 */
#include "plot/drawing/lettering.h"

#include <algorithm>

namespace plot {
namespace {

constexpr int smallest_legible_height = 9;
constexpr int edge_gap = 3;

// UTF-8 bytes of the form 10xxxxxx continue a character; cutting must not leave one without its
// lead byte.
bool continues_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

void drop_character(std::string& text, CutAt side) {
    if (side == CutAt::start) {
        text.erase(text.begin(),
                   std::find_if_not(text.begin() + 1, text.end(), continues_character));
        return;
    }
    while (text.size() > 1 && continues_character(text.back())) {
        text.pop_back();
    }
    text.pop_back();
}

} // namespace

std::string shortened(std::string text, const platform::Font& font, int room, CutAt side) {
    if (text_width(font, text) <= room) {
        return text;
    }
    while (!text.empty()) {
        drop_character(text, side);
        std::string marked = side == CutAt::start ? "..." + text : text + "...";
        if (text_width(font, marked) <= room) {
            return marked;
        }
    }
    return text;
}

platform::Font fitted_font(platform::Font font, int width, int room) {
    if (width > room) {
        // A width of 280 in a room of 200 turns height 14 into 10. With negative room even a width
        // of 0 gets here, hence the divisor of at least 1.
        font.height = std::max(smallest_legible_height, font.height * room / std::max(width, 1));
    }
    return font;
}

void draw_centred_title(platform::Canvas& canvas, platform::Point at, int start,
                        const std::string& title, platform::Font font) {
    const int end = (font.vertical ? canvas.size().height : canvas.size().width) - edge_gap;
    font = fitted_font(font, text_width(font, title) + edge_gap, end - start);
    const std::string text = shortened(title, font, end - start);
    const int length = text_width(font, text);
    const int middle = font.vertical ? at.y : at.x;
    // On a canvas 300 high, end is 297: a vertical title 100 long centred at 270 gets 197 here,
    // not 220. If both limits clash, start wins.
    const int near_end = std::max(start, std::min(middle - length / 2, end - length));

    canvas.set_font(font);
    canvas.text(font.vertical ? platform::Point{at.x, near_end + length}
                              : platform::Point{near_end, at.y},
                text);
}

} // namespace plot
