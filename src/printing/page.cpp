/*
 * Turns the printable area into measures for layout and sets text on it by line and column. Type
 * that is too wide is reduced one dot of height at a time, down to a height of 1, where the loops
 * stop even if the text still does not fit.
 */
#include "printing/page.h"

#include <algorithm>

#include "platform/printers.h"

namespace printing {

Paper make_paper(platform::Size printable, int screen_height) {
    constexpr int ten_points = platform::printer_dots_per_inch * 10 / 72;
    return {.size = printable,
            .margin = platform::printer_dots_per_inch * 3 / 4,
            .device_unit = std::max(1, printable.height / std::max(1, screen_height)),
            .font = {.height = ten_points, .fixed_pitch = true}};
}

platform::Font font_to_fit(const Paper& paper, int characters) {
    platform::Font font = paper.font;
    while (font.height > 1 && TextPage(paper, font).columns() < characters) {
        --font.height;
    }
    return font;
}

TextPage::TextPage(const Paper& paper, const platform::Font& font)
    : canvas_(paper.size), font_(font), metrics_(platform::font_metrics(font)),
      margin_(paper.margin) {}

int TextPage::lines() const {
    return canvas_.size().height / std::max(1, metrics_.line_height);
}

int TextPage::columns() const {
    return (canvas_.size().width - margin_) / std::max(1, metrics_.average_width);
}

void TextPage::put(int line, int column, std::string text) {
    // Set on each call, since centre may have left a smaller font on the canvas.
    canvas_.set_font(font_);
    canvas_.text({margin_ + column * metrics_.average_width, line * metrics_.line_height},
                 std::move(text));
}

void TextPage::centre(int line, std::string text) {
    draw_centred(canvas_, font_, line * metrics_.line_height, std::move(text));
}

void draw_centred(platform::Canvas& canvas, platform::Font font, int y, std::string text) {
    while (font.height > 1 && platform::text_width(font, text) > canvas.size().width) {
        --font.height;
    }
    canvas.set_font(font);
    // Measured after set_font, so that the width is that of the reduced type.
    const int x = (canvas.size().width - canvas.text_width(text)) / 2;
    canvas.text({x, y}, std::move(text));
}

} // namespace printing
