// A drawing at another size or place, such as a screen plot on a printed page.
#pragma once

#include "platform/drawing.h"

namespace platform {

// The drawing enlarged by `factor`, pens and fonts included, with its top left corner at `origin`.
Drawing scaled(const Drawing& drawing, double factor, Point origin = {});

} // namespace platform
