// Sprite files: parts, sprites made of frames of grids, parts and shaded shapes, and the tile sets that use them.
#pragma once

#include <string>
#include <vector>

#include "assetc/output.h"
#include "assetc/palette.h"

namespace assetc {

// Adds the file's sprites and tile sets to the output, and gives the names of its sprites in order.
std::vector<std::string> compile_sprites(const Source& source, const Palette& palette, Output& output);

}  // namespace assetc
