#include <gtest/gtest.h>

#include <string_view>

#include "platform/runtime/autotile.h"

namespace {

std::vector<std::uint8_t> walls_of(std::initializer_list<std::string_view> rows) {
  std::vector<std::uint8_t> walls;
  for (const std::string_view row : rows) {
    for (const char cell : row) walls.push_back(cell == '#');
  }
  return walls;
}

// Each role gets frames of its own: role r uses frames 10 r and 10 r + 1.
TileSetData every_role() {
  TileSetData tiles;
  for (int role = 0; role < tile_role_count; ++role) {
    tiles.frames[role] = {static_cast<std::uint16_t>(10 * role), static_cast<std::uint16_t>(10 * role + 1)};
  }
  return tiles;
}

TEST(Autotile, FindsEachRoleFromTheNeighbours) {
  // Outside the grid is wall, so the bottom row and the right column run on past the edge.
  const auto walls = walls_of({
      "......",
      ".###..",
      ".####.",
      ".#####",
      ".#####",
  });
  using enum TileRole;
  const struct {
    int column, row;
    TileRole role;
  } cases[] = {
      {1, 1, top_left}, {2, 1, top},  {3, 1, top_right}, {4, 2, top_right},       {1, 3, left},
      {2, 3, fill},     {5, 4, fill}, {5, 3, top},       {4, 3, inner_top_right}, {3, 2, inner_top_right},
  };
  for (const auto& [column, row, role] : cases) {
    EXPECT_EQ(role_at(6, 5, walls, column, row), role) << column << ", " << row;
  }

  const auto overhang = walls_of({
      "#####",
      "###..",
      "#....",
  });
  const struct {
    int column, row;
    TileRole role;
  } below[] = {
      {2, 1, bottom_right}, {1, 1, bottom}, {0, 2, right}, {3, 0, bottom}, {4, 0, bottom}, {0, 1, inner_bottom_right},
  };
  for (const auto& [column, row, role] : below) {
    EXPECT_EQ(role_at(5, 3, overhang, column, row), role) << column << ", " << row;
  }
}

TEST(Autotile, PicksVariantsByPositionAndFallsBack) {
  const auto walls = walls_of({
      "................................",
      "################################",
      "################################",
  });
  const TileSetData tiles = every_role();
  const auto picked = pick_tiles(tiles, 32, 3, walls);
  EXPECT_EQ(picked, pick_tiles(tiles, 32, 3, walls));  // the same room always looks the same
  for (int column = 0; column < 32; ++column) EXPECT_EQ(picked[column], 0);
  std::set<int> top_frames;
  for (int column = 0; column < 32; ++column) {
    const int frame = picked[32 + column] - 1;
    EXPECT_TRUE(frame == 10 || frame == 11) << frame;
    top_frames.insert(frame);
  }
  EXPECT_EQ(top_frames.size(), 2u);  // a long floor mixes its variants

  // A set of a top and a fill alone: corners borrow the top, everything else the fill.
  TileSetData plain;
  plain.frames[static_cast<int>(TileRole::fill)] = {7};
  plain.frames[static_cast<int>(TileRole::top)] = {3};
  const auto block = walls_of({
      "....",
      ".##.",
      ".##.",
      "....",
  });
  EXPECT_EQ(pick_tiles(plain, 4, 4, block),
            (std::vector<std::uint16_t>{0, 0, 0, 0, 0, 4, 4, 0, 0, 8, 8, 0, 0, 0, 0, 0}));
}

}  // namespace
