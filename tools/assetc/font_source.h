// Font files: pictures of characters drawn as grids, several side by side.
#pragma once

#include "assetc/source.h"
#include "platform/graphics/font.h"

namespace assetc {

FontData compile_font(const Source& source);

}  // namespace assetc
