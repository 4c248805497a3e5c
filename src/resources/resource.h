// The vocabulary in which the resources are written.
#pragma once

#include "platform/dialog_resource.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace resources {

using namespace platform;

} // namespace resources
