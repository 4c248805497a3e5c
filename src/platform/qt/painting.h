// Plays drawings on Qt's paint devices: windows, images and printers.
#pragma once

#include "platform/drawing.h"

class QFont;
class QIcon;
class QPainter;

namespace platform::qt {

// Draws in the painter's current coordinates, so scale or shift it first. Leaves its state as it
// was, and paints no background.
void play(QPainter& painter, const Drawing& drawing);

// The drawing on a transparent ground, at the sizes that desktops ask for.
QIcon to_icon(const Drawing& drawing);

QFont to_qt(const Font& font);

} // namespace platform::qt
