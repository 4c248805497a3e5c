#pragma once

#include "platform/window.h"
#include "workspace/workspace.h"

namespace shell {

// Draws the headings and the rows in view of the working data, and fits the scroll bars to them.
void paint_data_listing(platform::Window& window, platform::Canvas& canvas,
                        const workspace::FailureDataWorkspace& data);

} // namespace shell
