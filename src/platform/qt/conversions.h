// The platform's values as Qt's, and back.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/drawing.h"

namespace platform::qt {

inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Texts that come back from a control. A byte that is not part of UTF-8, as in the name of a file
// from another system, becomes one of the lone surrogates U+DC80 to U+DCFF, which shows as the
// replacement character and turns back into the same byte.
QString to_qt_keeping_bytes(std::string_view text);
std::string from_qt(const QString& text);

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
