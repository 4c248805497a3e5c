/*
 * Replays a recorded Drawing on a QPainter, for the client of a window as well as for icons. play
 * saves the painter's state and hands each call in turn to one Player, which remembers the pen,
 * the font and the end of the last dashed line between calls. Whatever restores the painter must
 * therefore also reset what the Player remembers, as Clip does.
 */
#include "platform/qt/painting.h"

#include <QIcon>
#include <QPainter>
#include <algorithm>

#include "platform/qt/conversions.h"

namespace platform::qt {
namespace {

// A coordinate names a pixel, and strokes run through the middle of it.
constexpr QPointF pixel_centre(0.5, 0.5);

// No call has these, so the first one sets the painter's own.
constexpr Pen unknown_pen{.width = -1};
constexpr Font unknown_font{.height = -1};

QPen to_qt_pen(const Pen& pen) {
    constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                       Qt::DashDotDotLine};
    // Square caps make a solid line cover its end pixels in full. On a broken line they would
    // lengthen every dash and eat into the gaps.
    const Qt::PenCapStyle cap = pen.style == LineStyle::solid ? Qt::SquareCap : Qt::FlatCap;
    // Qt takes a width of 0 for a line one pixel wide at any scale, so 1 is the least, and the
    // line grows with the drawing.
    return {to_qt(pen.colour), static_cast<double>(std::max(pen.width, 1)),
            styles[static_cast<int>(pen.style)], cap, Qt::MiterJoin};
}

// Draws call after call, and touches the painter's pen and font only when they change.
class Player {
public:
    explicit Player(QPainter& painter) : painter_(painter) {}

    void operator()(const Line& line) {
        const QLineF segment(to_qt(line.from) + pixel_centre, to_qt(line.to) + pixel_centre);
        use(line.pen);
        if (line.pen.style != LineStyle::solid) {
            continue_dashes(line, segment.length());
        }
        // Only slanting lines are smoothed.
        smooth(line.from.x != line.to.x && line.from.y != line.to.y);
        painter_.drawLine(segment);
    }

    void operator()(const Rectangle& rectangle) {
        use(rectangle.pen);
        smooth(false);
        painter_.drawRect(to_qt(rectangle.box).translated(pixel_centre));
    }

    void operator()(const Ellipse& ellipse) {
        use(ellipse.pen);
        smooth(true);
        painter_.drawEllipse(to_qt(ellipse.box).translated(pixel_centre));
    }

    void operator()(const Fill& fill) {
        smooth(false);
        painter_.fillRect(to_qt(fill.box), to_qt(fill.colour));
    }

    void operator()(const Text& text) {
        use(Pen{text.colour});
        use(text.font);
        if (!text.font.vertical) {
            // The call names the top of the text but Qt wants the baseline: at y 10 with an ascent
            // of 12, it is drawn at 22.
            painter_.drawText(to_qt(text.at) + QPointF(0, ascent_), to_qt(text.text));
            return;
        }
        // After the turn x runs up the screen and y to the right. Text at (50, 200) with an ascent
        // of 12 thus climbs from y 200 with its baseline at x 62.
        const QTransform upright = painter_.transform();
        painter_.translate(to_qt(text.at));
        painter_.rotate(-90);
        painter_.drawText(QPointF(0, ascent_), to_qt(text.text));
        painter_.setTransform(upright);
    }

    // Returning to the saved state keeps any clipping that the caller has set.
    void operator()(const Clip& clip) {
        // This drops the previous clip, so boxes do not add up, and a call without a box ends
        // clipping by the drawing.
        painter_.restore();
        painter_.save();
        // The painter has its old pen and font back, so the next call must set its own even if
        // they equal the last ones used.
        pen_ = unknown_pen;
        font_ = unknown_font;
        if (clip.box) {
            painter_.setClipRect(to_qt(*clip.box), Qt::IntersectClip);
        }
    }

private:
    void use(const Pen& pen) {
        if (pen_ != pen) {
            painter_.setPen(to_qt_pen(pen));
            pen_ = pen;
        }
    }

    void use(const Font& font) {
        if (font_ != font) {
            const QFont chosen = to_qt(font);
            painter_.setFont(chosen);
            // Measured here once, so that a run of texts in one font does not measure it again and
            // again.
            ascent_ = qRound(QFontMetricsF(chosen).ascent());
            font_ = font;
        }
    }

    // Level and upright strokes stay sharp at any screen scale only without antialiasing.
    void smooth(bool on) {
        if (painter_.testRenderHint(QPainter::Antialiasing) != on) {
            painter_.setRenderHint(QPainter::Antialiasing, on);
        }
    }

    // A curve of short lines would look solid if each began the pattern anew.
    void continue_dashes(const Line& line, double length) {
        // A line that starts where the last one ended carries on its pattern; any other starts
        // afresh.
        if (line.from != dashes_end_) {
            dashes_length_ = 0;
        }
        QPen pen = to_qt_pen(line.pen);
        // Qt counts the offset in pen widths: after 30 pixels with a pen 2 wide it is 15.
        pen.setDashOffset(dashes_length_ / pen.widthF());
        painter_.setPen(pen);
        dashes_length_ += length;
        dashes_end_ = line.to;
    }

    QPainter& painter_;
    Pen pen_ = unknown_pen;
    Font font_ = unknown_font;
    int ascent_ = 0;
    Point dashes_end_;
    double dashes_length_ = 0;
};

} // namespace

void play(QPainter& painter, const Drawing& drawing) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Clip returns to this inner state, which is why the brush is set before it. The outer one
    // gives the caller's state back at the end.
    painter.save();
    Player player(painter);
    for (const DrawingCall& call : drawing.calls) {
        std::visit(player, call);
    }
    painter.restore();
    painter.restore();
}

QIcon to_icon(const Drawing& drawing) {
    constexpr int largest = 256;
    QImage image(largest, largest, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Stretches the drawing over the whole image: one of 32 by 32 is enlarged 8 times, and one
    // that is not square is distorted.
    painter.setWindow(0, 0, drawing.size.width, drawing.size.height);
    play(painter, drawing);
    painter.end();

    QIcon icon;
    for (const int side : {16, 32, 48, 64, 128}) {
        // Smooth scaling from the large image blends thin strokes that might vanish if drawn at 16
        // pixels.
        icon.addPixmap(QPixmap::fromImage(
            image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return icon;
}

} // namespace platform::qt
