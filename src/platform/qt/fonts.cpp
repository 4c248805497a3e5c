/*
 * Turns the program's Font into a QFont and measures text with it, so that widths come from the
 * same conversion that painting uses. The last two functions start from the application's own font
 * instead, one for listings and one for the units of dialogs.
 */
#include "platform/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "platform/qt/conversions.h"
#include "platform/qt/painting.h"

namespace platform {

QFont qt::to_qt(const Font& font) {
    constexpr int tallest = 2000;
    QFont result(font.fixed_pitch ? QStringLiteral("Liberation Mono")
                                  : QStringLiteral("Liberation Sans"));
    result.setStyleHint(font.fixed_pitch ? QFont::Monospace : QFont::SansSerif);
    // Qt refuses a pixel size of zero or less, so such a height becomes 1.
    result.setPixelSize(std::clamp(font.height, 1, tallest));
    result.setBold(font.bold);

    // Widths that neither the pixel grid nor kerning alters are the same on every device.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setKerning(false);

    // A whole-numbered pitch keeps padded text in line with text placed by column.
    if (font.fixed_pitch) {
        const double pitch = QFontMetricsF(result).horizontalAdvance(QChar('0'));
        // If a '0' advances 9.6 pixels, each character gets 0.4 more and takes 10.
        result.setLetterSpacing(QFont::AbsoluteSpacing, std::round(pitch) - pitch);
    }
    return result;
}

FontMetrics font_metrics(const Font& font) {
    const QFontMetricsF metrics(qt::to_qt(font));
    // Neither metric can be 0, so a caller may divide by it.
    return {.line_height = std::max(1, qRound(metrics.lineSpacing())),
            .average_width = std::max(1, qRound(metrics.horizontalAdvance(QStringLiteral("0"))))};
}

int text_width(const Font& font, std::string_view text) {
    return qRound(text_advance(font, text));
}

double text_advance(const Font& font, std::string_view text) {
    return QFontMetricsF(qt::to_qt(font)).horizontalAdvance(qt::to_qt(text));
}

Font listing_font() {
    constexpr int smallest_legible = 13;
    // QFont itself reports -1 pixels for a font that was set in points; QFontInfo gives the size
    // in use.
    const int height = QFontInfo(QGuiApplication::font()).pixelSize();
    return {.height = std::max(height, smallest_legible), .fixed_pitch = true};
}

Size dialog_base_units() {
    const QFontMetrics metrics(QGuiApplication::font());
    return {metrics.horizontalAdvance(QChar('0')), metrics.height()};
}

} // namespace platform
