// The platform's values as Qt's, and back.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/drawing.h"

namespace platform::qt {

inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor to_qt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

inline QPointF to_qt(Point point) {
    return QPoint(point.x, point.y);
}

inline QRectF to_qt(const Rect& box) {
    return QRectF(to_qt(Point{box.left, box.top}), to_qt(Point{box.right, box.bottom}))
        .normalized();
}

inline Rect from_qt(const QRect& box) {
    return {box.x(), box.y(), box.x() + box.width(), box.y() + box.height()};
}

} // namespace platform::qt
