#include "plot/drawing/lettering.h"

#include <algorithm>

namespace plot {
namespace {

constexpr int smallest_title_height = 9;
constexpr int edge_gap = 3;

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

void draw_centred_title(platform::Canvas& canvas, platform::Point at, const std::string& title,
                        platform::Font font) {
    const int room = (font.vertical ? canvas.size().height : canvas.size().width) - 2 * edge_gap;
    while (font.height > smallest_title_height && text_width(font, title) > room) {
        --font.height;
    }
    const std::string text = shortened(title, font, room);
    const int length = text_width(font, text);
    const int middle = font.vertical ? at.y : at.x;
    const int near_end =
        std::max(edge_gap, std::min(middle - length / 2, edge_gap + room - length));

    canvas.set_font(font);
    canvas.text(font.vertical ? platform::Point{at.x, near_end + length}
                              : platform::Point{near_end, at.y},
                text);
}

} // namespace plot
