// A sprite: frames of palette-indexed pixels around an origin, with an animation rate and collision masks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/geometry.h"

// The pixels of a frame that collide.
struct Mask {
  Box box;                           // relative to the origin; empty for a frame that touches nothing
  std::vector<std::uint8_t> pixels;  // a byte per pixel of the box, row by row; none when the whole box counts

  bool covers(int x, int y) const {
    return box.contains(x, y) && (pixels.empty() || pixels[(y - box.top) * box.width() + x - box.left]);
  }
  void fields(auto& archive) { archive(box, pixels); }
};

struct SpriteData {
  static constexpr std::string_view kind = "sprite";

  int width = 0;
  int height = 0;
  // The origin is the top-left corner of this pixel; mirroring, scaling and turning happen about that corner.
  int origin_x = 0;
  int origin_y = 0;
  int frames = 0;
  double rate = 0;                   // pictures a frame at animation speed 1
  std::vector<std::uint8_t> pixels;  // frame after frame, row by row
  std::vector<Mask> masks;           // none, one for all frames, or one for each

  // Frame numbers wrap.
  int frame_index(double frame) const { return wrap(floor_int(frame), frames); }
  const std::uint8_t* frame_pixels(int index) const { return pixels.data() + index * width * height; }

  void fields(auto& archive) { archive(width, height, origin_x, origin_y, frames, rate, pixels, masks); }
};

using Sprite = assets::Asset<SpriteData>;
