#include "platform/runtime/layer.h"

void Layer::clear_tile_at(double x, double y) {
  const int column = floor_int(x / tile_size);
  const int index = floor_int(y / tile_size) * columns + column;
  if (column >= 0 && column < columns && index >= 0 && index < std::ssize(tiles)) tiles[index] = 0;
}

void Layer::draw(Rect, int) const {}
