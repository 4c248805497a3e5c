// Builds the widgets of a dialog from its resource.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/dialog_resource.h"

namespace platform::qt {

struct PlacedControl {
    const Control* control;
    QWidget* widget;
};

// Fills the dialog and returns its numbered controls in the order of the Tab key.
std::vector<PlacedControl> lay_out(QWidget& dialog, const Control& body);

} // namespace platform::qt
