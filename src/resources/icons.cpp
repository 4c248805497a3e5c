/*
 * Draws the window icons in code on a canvas of 64 by 64. Each starts from a rimmed tile, paints
 * its shapes over it, later ones covering earlier ones, and hands back the canvas's drawing.
 */
#include "resources/icons.h"

#include <vector>

#include "platform/canvas.h"

namespace resources {
namespace {

using namespace platform;

constexpr Colour navy{24, 58, 102};
constexpr Colour sky{140, 184, 226};
constexpr Colour amber{245, 166, 35};

// A square with a navy rim.
Canvas tile(Colour ground) {
    Canvas canvas({64, 64});
    canvas.fill({2, 2, 62, 62}, navy);
    // Leaves four units of the navy fill showing on each side as the rim.
    canvas.fill({6, 6, 58, 58}, ground);
    return canvas;
}

void curve(Canvas& canvas, Colour colour, const std::vector<Point>& points) {
    canvas.set_pen({colour, 4});
    // Starting at 1 keeps i - 1 valid and draws nothing for fewer than two points.
    for (std::size_t i = 1; i < points.size(); ++i) {
        canvas.line(points[i - 1], points[i]);
    }
}

} // namespace

// Failures grow fewer while reliability rises.
Drawing main_icon() {
    Canvas canvas = tile(navy);
    int left = 10;
    for (const int failures : {30, 18, 10, 6}) {
        // Bars stand on 54, so a height of 30 starts at 24.
        canvas.fill({left, 54 - failures, left + 8, 54}, sky);
        left += 12;
    }
    curve(canvas, amber, {{11, 48}, {15, 38}, {20, 29}, {26, 22}, {33, 17}, {42, 13}, {52, 12}});
    return canvas.drawing();
}

Drawing plot_icon() {
    Canvas canvas = tile(white);
    canvas.fill({12, 12, 16, 52}, navy);
    canvas.fill({12, 48, 52, 52}, navy);
    curve(canvas, amber, {{21, 15}, {24, 24}, {29, 32}, {35, 37}, {42, 40}, {50, 41}});
    return canvas.drawing();
}

Drawing table_icon() {
    Canvas canvas = tile(white);
    // Gives four rows, from 10 to 46, and three columns, from 10 to 42.
    for (int top = 10; top < 58; top += 12) {
        for (int left = 10; left < 58; left += 16) {
            canvas.fill({left, top, left + 12, top + 8}, top == 10 ? amber : sky);
        }
    }
    return canvas.drawing();
}

} // namespace resources
