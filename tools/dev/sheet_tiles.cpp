// `tiles NAME FILE.png`: a tile set laid on a piece of terrain that has every kind of edge, as a room would pick it.
#include <string>

#include "assetc/command.h"
#include "dev/sheet_drawing.h"
#include "platform/runtime/autotile.h"

namespace {

// Floors, a step, a ledge in the air, an overhang, a pit, a pillar and a one-tile tunnel.
constexpr std::string_view terrain[] = {
    "##########################", "#........................#", "#........................#",
    "#.............######.....#", "#.............######.....#", "#....####.....##.........#",
    "#.............##.........#", "#.........#...##......####", "#.........#...........####",
    "#.........#.......########", "######....#####...########", "######..########..########",
    "######..##################", "##########################",
};

int draw_tiles(const Command::Arguments& arguments) {
  const TileSet tiles = TileSet::find(arguments[0]);
  if (!tiles) throw std::runtime_error("there is no tile set " + arguments[0]);
  const int columns = static_cast<int>(terrain[0].size());
  const int rows = static_cast<int>(std::size(terrain));
  std::vector<std::uint8_t> walls;
  for (const std::string_view row : terrain) {
    for (const char cell : row) walls.push_back(cell == '#');
  }
  const std::vector<std::uint16_t> picked = pick_tiles(*tiles, columns, rows, walls);

  constexpr int scale = 3;
  constexpr int tile = 16;
  assetc::Image image(columns * tile * scale, rows * tile * scale, 0x140c22);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      if (const int frame = picked[row * columns + column]) {
        sheet::draw_frame(image, *tiles->sheet, frame - 1, column * tile * scale, row * tile * scale, scale);
      }
    }
  }
  image.save_png(arguments[1]);
  return 0;
}

const Command command{
    Tool::workshop, "tiles", "NAME FILE.png", "a tile set laid on terrain with every kind of edge", 2, 2, draw_tiles};

}  // namespace
