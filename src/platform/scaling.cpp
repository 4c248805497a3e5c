/*
 * Makes a resized and shifted copy of a drawing by visiting each of its calls with one Scaling.
 * Positions are scaled and then moved by the origin, while pen widths and font heights are only
 * scaled and stay at least 1.
 */
#include "platform/scaling.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Far off any sheet, and far from overflow.
constexpr double farthest = 1e7;

struct Scaling {
    double factor;
    Point origin;

    int length(int value) const {
        // Clamping comes before rounding, since a huge product would not fit the integer. Halves
        // round away from zero: 3 * 1.5 = 4.5 gives 5.
        return static_cast<int>(std::lround(std::clamp(value * factor, -farthest, farthest)));
    }

    Point point(Point at) const { return {origin.x + length(at.x), origin.y + length(at.y)}; }

    Rect box(const Rect& old) const {
        // Scales the corners and not the width, so boxes that share an edge still share it after
        // rounding.
        const Point from = point({old.left, old.top});
        const Point to = point({old.right, old.bottom});
        return {from.x, from.y, to.x, to.y};
    }

    Pen pen(Pen old) const {
        // The inner limit treats width 0 as 1 before scaling, so it grows too: 0 at factor 4 gives
        // 4. The outer one keeps a shrunken pen at 1.
        old.width = std::max(1, length(std::max(1, old.width)));
        return old;
    }

    DrawingCall operator()(const Line& old) const {
        return Line{point(old.from), point(old.to), pen(old.pen)};
    }
    DrawingCall operator()(const Rectangle& old) const {
        return Rectangle{box(old.box), pen(old.pen)};
    }
    DrawingCall operator()(const Ellipse& old) const { return Ellipse{box(old.box), pen(old.pen)}; }
    DrawingCall operator()(const Fill& old) const { return Fill{box(old.box), old.colour}; }
    // A clip without a box has nothing to scale and stays without one.
    DrawingCall operator()(const Clip& old) const { return old.box ? Clip{box(*old.box)} : Clip{}; }

    DrawingCall operator()(Text text) const {
        text.at = point(text.at);
        text.font.height = std::max(1, length(text.font.height));
        return text;
    }
};

} // namespace

Drawing scaled(const Drawing& drawing, double factor, Point origin) {
    const Scaling scaling{factor, origin};
    // The size includes the shift: a width of 100 at factor 2 with origin 50 becomes 250.
    const Point corner = scaling.point({drawing.size.width, drawing.size.height});
    Drawing result{{corner.x, corner.y}, {}};
    result.calls.reserve(drawing.calls.size());
    for (const DrawingCall& call : drawing.calls) {
        result.calls.push_back(std::visit(scaling, call));
    }
    return result;
}

} // namespace platform
