#include "platform/runtime/layer.h"

#include <algorithm>

#include "platform/graphics/canvas.h"

void Layer::clear_tile_at(double x, double y) {
  const int column = floor_int(x / tile_size);
  const int index = floor_int(y / tile_size) * columns + column;
  if (column >= 0 && column < columns && index >= 0 && index < std::ssize(tiles)) tiles[index] = 0;
}

void Layer::draw(Rect view, int age) const {
  // Only the tiles that the view shows.
  if (tile_sheet && columns > 0) {
    const SpriteData& sheet = *tile_sheet;
    const bool whole_tiles = sheet.width <= tile_size && sheet.height <= tile_size;
    const int rows = static_cast<int>(tiles.size()) / columns;
    const int first_column = std::max(floor_int(view.x / tile_size), 0);
    const int last_column = std::min(floor_int((view.x + view.width) / tile_size), columns - 1);
    const int first_row = std::max(floor_int(view.y / tile_size), 0);
    const int last_row = std::min(floor_int((view.y + view.height) / tile_size), rows - 1);
    for (int row = first_row; row <= last_row; ++row) {
      for (int column = first_column; column <= last_column; ++column) {
        const std::uint16_t tile = tiles[row * columns + column];
        if (!tile) continue;
        const int x = column * tile_size;
        const int y = row * tile_size;
        if (whole_tiles) {
          canvas.sprite(tile_sheet, tile - 1, x, y);
        } else {
          // A back wall larger than a tile repeats at its own size: each cell shows its part of it.
          canvas.sprite_part(tile_sheet, tile - 1, x % sheet.width, y % sheet.height, tile_size, tile_size, x, y);
        }
      }
    }
  }
  // Scenery that moves (a flame, water) plays at its own rate from the room's entry.
  for (const Piece& piece : pieces) canvas.sprite(piece.sprite, piece.sprite->rate * age, piece.x, piece.y);
}
