/*
 * Builds sprite and room data in memory, encodes it as a pack entry, mounts that and hands back
 * the asset found under its name. The builders differ only in how they fill the data; mounting is
 * shared.
 */
#include "support/test_assets.h"

#include <deque>

#include "platform/assets/pack.h"

namespace {

template <class Data>
assets::Asset<Data> mount_asset(const std::string& name, Data data) {
  // The first data mounted under a name stays: a later call with the same name gets that asset and
  // its own data is dropped, so different shapes need different names.
  if (const auto known = assets::Asset<Data>::find(name)) return known;
  // A deque leaves its elements in place as it grows at the end, where a vector could move them.
  static std::deque<std::string> packs;  // mounted bytes must last
  packs.push_back(assets::pack_entry(std::string(Data::kind), name, assets::encode(data)));
  assets::mount(packs.back());
  return assets::Asset<Data>::find(name);
}

Sprite mount_sprite(const std::string& name, SpriteData data) { return mount_asset(name, std::move(data)); }

}  // namespace

Sprite test_box_sprite(const std::string& name, Box mask, int frames, double rate) {
  SpriteData data;
  data.width = mask.width();
  data.height = mask.height();
  // The mask is relative to the origin, so a left edge of -4 puts the origin at column 4.
  data.origin_x = -mask.left;
  data.origin_y = -mask.top;
  data.frames = frames;
  data.rate = rate;
  data.pixels.assign(static_cast<std::size_t>(data.width * data.height * frames), 1);
  data.masks.push_back({mask, {}});
  return mount_sprite(name, std::move(data));
}

Sprite test_pixel_sprite(const std::string& name, const std::vector<std::string>& rows, int origin_x, int origin_y) {
  SpriteData data;
  data.height = static_cast<int>(rows.size());
  data.width = static_cast<int>(rows.front().size());
  data.origin_x = origin_x;
  data.origin_y = origin_y;
  data.frames = 1;
  // Edges are inclusive: 5 columns with origin_x 2 span -2 to 2.
  Mask mask{{-origin_x, -origin_y, data.width - 1 - origin_x, data.height - 1 - origin_y}, {}};
  for (const std::string& row : rows) {
    for (const char pixel : row) {
      mask.pixels.push_back(pixel == '#');
      data.pixels.push_back(pixel == '#');
    }
  }
  data.masks.push_back(std::move(mask));
  return mount_sprite(name, std::move(data));
}

Room test_room(const std::string& name, int columns, int rows, std::vector<Placement> placements,
               const std::vector<std::string>& walls) {
  RoomData data;
  data.columns = columns;
  data.rows = rows;
  data.walls.assign(static_cast<std::size_t>(columns * rows), 0);
  // Walls outside the room are ignored, and tiles not covered stay 0.
  for (int row = 0; row < std::ssize(walls) && row < rows; ++row) {
    for (int column = 0; column < std::ssize(walls[row]) && column < columns; ++column) {
      data.walls[row * columns + column] = walls[row][column] == '#';
    }
  }
  data.placements = std::move(placements);
  return mount_asset(name, std::move(data));
}
