// The sheet that a job prints on, and pages that consist of lines of text. Sizes are in dots.
#pragma once

#include <string>

#include "platform/canvas.h"

namespace printing {

struct Paper {
    platform::Size size; // what the printer can reach
    int margin = 0;      // three quarters of an inch
    int device_unit = 1; // dots that stand for one pixel of the screen
    platform::Font font; // the printer's default: fixed pitch, 12 characters to the inch
};

Paper make_paper(platform::Size printable, int screen_height);

// The default font, made smaller if need be so that a line of `characters` that starts at the
// margin stays on the sheet.
platform::Font font_to_fit(const Paper& paper, int characters);

// A page on a grid of text lines, counted from 0, and of characters, counted from the margin.
class TextPage {
public:
    TextPage(const Paper& paper, const platform::Font& font);

    int lines() const;
    int columns() const;

    void put(int line, int column, std::string text);

    // A text too long for the sheet is set in smaller type.
    void centre(int line, std::string text);

    const platform::Drawing& drawing() const { return canvas_.drawing(); }

private:
    platform::Canvas canvas_;
    platform::Font font_;
    platform::FontMetrics metrics_;
    int margin_;
};

// Draws a title centred on the canvas with its top at y, in smaller type if it is too long.
void draw_centred(platform::Canvas& canvas, platform::Font font, int y, std::string text);

} // namespace printing
