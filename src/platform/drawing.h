// A picture as a plain list of drawing calls. The screen, the printer and the metafile writer
// all play such a list. Coordinates are pixels, with y growing downward.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};

enum class LineStyle { solid, dash, dot, dash_dot, dash_dot_dot };

struct Pen {
    Colour colour = black;
    int width = 1; // 0 draws as 1
    LineStyle style = LineStyle::solid;
    bool operator==(const Pen&) const = default;
};

struct Font {
    int height = 12; // of the em square; a line is about 15% taller
    bool bold = false;
    bool vertical = false; // turned a quarter to the left, so that it reads upward
    bool fixed_pitch = false;
    bool operator==(const Font&) const = default;
};

struct Line {
    Point from;
    Point to;
    Pen pen;
    bool operator==(const Line&) const = default;
};

// An outline through the corners of the box.
struct Rectangle {
    Rect box;
    Pen pen;
    bool operator==(const Rectangle&) const = default;
};

// An outline that touches the sides of the box.
struct Ellipse {
    Rect box;
    Pen pen;
    bool operator==(const Ellipse&) const = default;
};

// A solid area; the right and bottom edges are outside it.
struct Fill {
    Rect box;
    Colour colour;
    bool operator==(const Fill&) const = default;
};

// One line of UTF-8 on a transparent ground. `at` is its top left corner as the reader sees it, so
// a vertical text runs upward from at.y and lies to the right of at.x.
struct Text {
    Point at;
    std::string text;
    Font font;
    Colour colour = black;
    bool operator==(const Text&) const = default;
};

// Confines the calls that follow to a box; without a box it ends the confinement.
struct Clip {
    std::optional<Rect> box;
    bool operator==(const Clip&) const = default;
};

using DrawingCall = std::variant<Line, Rectangle, Ellipse, Fill, Text, Clip>;

// What was drawn on a white sheet of the given size, in order.
struct Drawing {
    Size size;
    std::vector<DrawingCall> calls;
    bool operator==(const Drawing&) const = default;
};

// The calls of one kind, in order: calls_of<Text>(drawing).
template <typename Call>
std::vector<Call> calls_of(const Drawing& drawing) {
    std::vector<Call> found;
    for (const DrawingCall& call : drawing.calls) {
        if (const Call* wanted = std::get_if<Call>(&call)) {
            found.push_back(*wanted);
        }
    }
    return found;
}

} // namespace platform
