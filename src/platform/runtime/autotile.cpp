/*
 * Chooses a sheet frame for each wall cell: `role_at` derives a role from the open cells around
 * it, `fallback` replaces roles that have no frames, and `scatter` picks among the frames that
 * remain. The result depends only on the tile set, the grid and the walls.
 */
#include "platform/runtime/autotile.h"

namespace {

bool wall(int columns, int rows, const std::vector<std::uint8_t>& walls, int column, int row) {
  if (column < 0 || row < 0 || column >= columns || row >= rows) return true;
  return walls[row * columns + column] != 0;
}

// Mixes a position into a number whose low bits look random but never change.
std::uint32_t scatter(int column, int row) {
  // Unsigned arithmetic lets the products wrap without undefined behaviour. The shifts fold high
  // bits into the low ones, which the remainder in `pick_tiles` relies on.
  auto hash = static_cast<std::uint32_t>(column) * 0x9E3779B1u ^ static_cast<std::uint32_t>(row) * 0x85EBCA77u;
  hash ^= hash >> 15;
  hash *= 0x2C1B3C6Du;
  hash ^= hash >> 12;
  return hash;
}

}  // namespace

TileRole fallback(TileRole role) {
  switch (role) {
    case TileRole::top_left:
    case TileRole::top_right: return TileRole::top;
    case TileRole::bottom_left:
    case TileRole::bottom_right: return TileRole::bottom;
    default: return TileRole::fill;
  }
}

// The order of the tests decides the ties: a platform one tile thick, open above and below, counts
// as top, and a pillar open on both sides as left. The diagonals are reached only once all four
// direct neighbours are wall.
TileRole role_at(int columns, int rows, const std::vector<std::uint8_t>& walls, int column, int row) {
  const auto open = [&](int dx, int dy) { return !wall(columns, rows, walls, column + dx, row + dy); };
  if (open(0, -1)) return open(-1, 0) ? TileRole::top_left : open(1, 0) ? TileRole::top_right : TileRole::top;
  if (open(0, 1)) return open(-1, 0) ? TileRole::bottom_left : open(1, 0) ? TileRole::bottom_right : TileRole::bottom;
  if (open(-1, 0)) return TileRole::left;
  if (open(1, 0)) return TileRole::right;
  if (open(-1, -1)) return TileRole::inner_top_left;
  if (open(1, -1)) return TileRole::inner_top_right;
  if (open(-1, 1)) return TileRole::inner_bottom_left;
  if (open(1, 1)) return TileRole::inner_bottom_right;
  return TileRole::fill;
}

std::vector<std::uint16_t> pick_tiles(const TileSetData& tiles, int columns, int rows,
                                      const std::vector<std::uint8_t>& walls) {
  // `walls` must hold at least `columns * rows` cells, since the loops index it unchecked.
  std::vector<std::uint16_t> picked(walls.size(), 0);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (!walls[row * columns + column]) continue;
      TileRole role = role_at(columns, rows, walls, column, row);
      while (tiles.frames[static_cast<int>(role)].empty() && role != TileRole::fill) role = fallback(role);
      const auto& choices = tiles.frames[static_cast<int>(role)];
      // Even `fill` has no frames, so the cell keeps 0 and shows no tile.
      if (choices.empty()) continue;
      // With frames {4, 9, 11} and a remainder of 1, frame 9 is stored as 10; `Layer::draw` takes
      // the 1 off again.
      picked[row * columns + column] = static_cast<std::uint16_t>(choices[scatter(column, row) % choices.size()] + 1);
    }
  }
  return picked;
}
