// A room as compiled from its file: its walls, its layers, and what is placed in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/runtime/layer.h"

// A call of creation code by name, with its words: `door 16 176 entFoyer`.
struct CodeCall {
  std::string name;
  std::vector<std::string> words;

  void fields(auto& archive) { archive(name, words); }
};

struct Placement {
  std::string type;
  int x = 0;
  int y = 0;
  double scale_x = 1;
  double scale_y = 1;
  double angle = 0;
  std::vector<CodeCall> code;  // runs after the instance's Create

  void fields(auto& archive) { archive(type, x, y, scale_x, scale_y, angle, code); }
};

struct RoomData {
  static constexpr std::string_view kind = "room";

  int columns = 0;  // in tiles
  int rows = 0;
  std::vector<std::uint8_t> walls;  // row by row; not 0 where the tile is plain wall
  std::vector<Layer> layers;
  std::vector<Placement> placements;  // in order of creation, but terrain and gates come first
  std::vector<CodeCall> code;         // runs when all placed instances exist

  int width() const { return columns * tile_size; }
  int height() const { return rows * tile_size; }

  void fields(auto& archive) { archive(columns, rows, walls, layers, placements, code); }
};

using Room = assets::Asset<RoomData>;
