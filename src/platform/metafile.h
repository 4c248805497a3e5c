// Drawings as Windows metafiles (.wmf), which word processors and drawing programs open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/drawing.h"

namespace platform {

// The bytes of a placeable metafile, at 96 pixels to the inch. The format has 16-bit coordinates
// and Western European text: a coordinate beyond that is clamped, another character becomes "?".
std::string encode_metafile(const Drawing& drawing);

// The drawing in a metafile, with or without the placeable header; none when the bytes are no
// metafile or a damaged one. Records that a Drawing cannot express are passed over. Time and
// memory are bounded whatever the bytes hold.
std::optional<Drawing> decode_metafile(std::string_view bytes);

} // namespace platform
