// A layer of a room: tiles and scenery drawn at one depth among the instances.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/sprite.h"

inline constexpr int tile_size = 16;

struct Layer {
  struct Piece {
    Sprite sprite;
    int x = 0;
    int y = 0;
  };

  std::string name;
  double depth = 0;
  bool visible = true;

  Sprite tile_sheet;  // a frame for each tile
  int columns = 0;
  std::vector<std::uint16_t> tiles;  // row by row: a frame of the sheet plus 1, or 0 for none
  std::vector<Piece> pieces;         // drawn in order, over the tiles

  void clear_tile_at(double x, double y);
  // `age` is the number of frames since the room was entered, for scenery that moves.
  void draw(Rect view, int age) const;

  void fields(auto& archive) { archive(name, depth, visible, tile_sheet, columns, tiles, pieces); }
};
