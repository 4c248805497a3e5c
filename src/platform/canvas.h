// What renderers draw on. A canvas records the calls as a Drawing and knows no device.
#pragma once

#include <string>
#include <string_view>

#include "platform/drawing.h"
#include "platform/fonts.h"

namespace platform {

class Canvas {
public:
    explicit Canvas(Size size) : drawing_{size, {}} {}

    Size size() const { return drawing_.size; }
    Rect bounds() const { return {0, 0, size().width, size().height}; }

    void set_pen(const Pen& pen) { pen_ = pen; }
    void set_font(const Font& font) { font_ = font; }

    // Outlines in the current pen. Dashes run on through lines that join end to start.
    void line(Point from, Point to) { record(Line{from, to, pen_}); }
    void rectangle(const Rect& box) { record(Rectangle{box, pen_}); }
    void ellipse(const Rect& box) { record(Ellipse{box, pen_}); }

    void fill(const Rect& box, Colour colour) { record(Fill{box, colour}); }

    // Text in the current font, with its top left corner at `at`.
    void text(Point at, std::string text, Colour colour = black) {
        record(Text{at, std::move(text), font_, colour});
    }
    int text_width(std::string_view text) const { return platform::text_width(font_, text); }
    double text_advance(std::string_view text) const { return platform::text_advance(font_, text); }
    FontMetrics metrics() const { return font_metrics(font_); }

    void clip(const Rect& box) { record(Clip{box}); }
    void unclip() { record(Clip{}); }

    // Repeats the calls of another drawing as they stand.
    void play(const Drawing& other) {
        drawing_.calls.insert(drawing_.calls.end(), other.calls.begin(), other.calls.end());
    }

    const Drawing& drawing() const { return drawing_; }

private:
    template <typename Call>
    void record(Call call) {
        drawing_.calls.emplace_back(std::move(call));
    }

    Drawing drawing_;
    Pen pen_;
    Font font_;
};

} // namespace platform
