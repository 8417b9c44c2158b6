// Tile sets, and the choice of each wall tile's picture from the walls around it, so terrain finds its own edges.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics/sprite.h"

// Where a tile stands in the terrain. "Outer" corners are a block's convex ones; an inner corner is a wall tile whose
// four neighbours are all wall but with open space diagonally, as where a floor meets the foot of a wall.
enum class TileRole : std::uint8_t {
  fill,
  top,
  bottom,
  left,
  right,
  top_left,
  top_right,
  bottom_left,
  bottom_right,
  inner_top_left,
  inner_top_right,
  inner_bottom_left,
  inner_bottom_right,
};
inline constexpr int tile_role_count = 13;

// The names that tile set files use for the roles, in the order above.
inline constexpr std::array<std::string_view, tile_role_count> tile_role_names{"fill",
                                                                               "top",
                                                                               "bottom",
                                                                               "left",
                                                                               "right",
                                                                               "top_left",
                                                                               "top_right",
                                                                               "bottom_left",
                                                                               "bottom_right",
                                                                               "inner_top_left",
                                                                               "inner_top_right",
                                                                               "inner_bottom_left",
                                                                               "inner_bottom_right"};

struct TileSetData {
  static constexpr std::string_view kind = "tileset";

  Sprite sheet;  // 16 × 16 frames
  // The frames that may serve in each role; one is chosen by the tile's position. A role without frames borrows
  // those of the role it falls back on (see `fallback`).
  std::array<std::vector<std::uint16_t>, tile_role_count> frames;

  void fields(auto& archive) { archive(sheet, frames); }
};

using TileSet = assets::Asset<TileSetData>;

// The role whose frames a role without frames uses: corners fall back on their edge, edges on the fill.
TileRole fallback(TileRole role);

// The role of the wall tile at (column, row). Outside the grid counts as wall, so terrain runs on past the room's edge.
TileRole role_at(int columns, int rows, const std::vector<std::uint8_t>& walls, int column, int row);

// A frame of the sheet plus 1 for each wall cell, 0 for an open one; row by row. The variant of a role is picked
// from the cell's position alone, so the same room always looks the same.
std::vector<std::uint16_t> pick_tiles(const TileSetData& tiles, int columns, int rows,
                                      const std::vector<std::uint8_t>& walls);
