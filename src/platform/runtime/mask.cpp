/*
 * Places an instance's mask in the room and answers overlap questions about it. `PlacedMask::of`
 * picks the mask and computes its box in room pixels; `covers` maps a room pixel back into the
 * mask; the `overlaps` pair narrows the work to the common box before testing pixels. The result
 * holds a pointer into the sprite's data, so it must not outlive that data.
 */
#include "platform/runtime/mask.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/instance.h"

namespace {

// The whole pixels whose centres lie in [from, to).
void pixel_span(double from, double to, int& first, int& last) {
  // From 2.3 to 5.6 gives pixels 2 to 5. A span that holds no pixel centre, such as 2.6 to 3.4,
  // gives first 3 and last 2, an empty range.
  first = static_cast<int>(std::ceil(from - 0.5));
  last = static_cast<int>(std::ceil(to - 0.5)) - 1;
}

}  // namespace

PlacedMask PlacedMask::of(const Instance& instance, double at_x, double at_y) {
  PlacedMask placed;
  const Sprite sprite = instance.mask_index ? instance.mask_index : instance.sprite_index;
  if (!sprite) return placed;
  const SpriteData& data = *sprite;
  if (data.masks.empty()) return placed;
  // A single mask serves all frames; otherwise the shown frame selects its own.
  const std::size_t index =
      data.masks.size() == 1 ? 0 : static_cast<std::size_t>(data.frame_index(instance.image_index));
  if (index >= data.masks.size()) return placed;
  placed.mask = &data.masks[index];
  // Leaves the box at its default, so the mask touches nothing. Stopping at a zero scale also
  // keeps `covers` from dividing by it.
  if (placed.mask->box.empty() || instance.image_xscale == 0 || instance.image_yscale == 0) return placed;

  placed.x = to_pixel(at_x);
  placed.y = to_pixel(at_y);
  placed.xscale = instance.image_xscale;
  placed.yscale = instance.image_yscale;
  placed.angle = instance.image_angle;
  const Box& box = placed.mask->box;
  // Mirroring maps whole pixels onto whole pixels, so a full box stays full. Any other scale or a
  // turn needs the test in `covers`.
  placed.simple_ = std::abs(placed.xscale) == 1 && std::abs(placed.yscale) == 1 && placed.angle == 0;

  // The mask's box spans [left, right + 1) from the origin; transform its corners and take whole pixels.
  const double corners[4][2] = {{double(box.left), double(box.top)},
                                {double(box.right + 1), double(box.top)},
                                {double(box.left), double(box.bottom + 1)},
                                {double(box.right + 1), double(box.bottom + 1)}};
  // Unturned, as nearly every mask is, the corners need no trigonometry.
  const double radians = to_radians(placed.angle);
  const double cosine = placed.angle == 0 ? 1 : std::cos(radians);
  const double sine = placed.angle == 0 ? 0 : std::sin(radians);
  double low_x = 1e300, high_x = -1e300, low_y = 1e300, high_y = -1e300;
  // Mirroring and turning can swap which corner is lowest, hence the minimum and maximum over all
  // four. A box from 0 to 15 with xscale -1 at x = 100 spans 84 to 100, which is pixels 84 to 99.
  for (const auto& corner : corners) {
    const double scaled_x = corner[0] * placed.xscale;
    const double scaled_y = corner[1] * placed.yscale;
    // Anticlockwise on the screen, where y grows downward.
    const double turned_x = placed.angle == 0 ? scaled_x : scaled_x * cosine + scaled_y * sine;
    const double turned_y = placed.angle == 0 ? scaled_y : -scaled_x * sine + scaled_y * cosine;
    low_x = std::min(low_x, turned_x);
    high_x = std::max(high_x, turned_x);
    low_y = std::min(low_y, turned_y);
    high_y = std::max(high_y, turned_y);
  }
  Box whole;
  pixel_span(placed.x + low_x, placed.x + high_x, whole.left, whole.right);
  pixel_span(placed.y + low_y, placed.y + high_y, whole.top, whole.bottom);
  placed.box = whole;
  return placed;
}

bool PlacedMask::covers(int column, int row) const {
  // Must come first: `solid_box` may read through `mask`, which is null when the instance has no
  // mask.
  if (!box.contains(column, row)) return false;
  if (solid_box()) return true;
  double dx = column + 0.5 - x;
  double dy = row + 0.5 - y;
  if (angle != 0) {
    const double radians = to_radians(angle);
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Undoes the transform of `of` in reverse order: first the move, then the turn, then the
    // scale. If one changes, the other must follow, or the box and the pixels disagree. In the
    // mirrored example, column 99 lies at -0.5 from the origin and maps to mask column 0.
    const double back_x = dx * cosine - dy * sine;
    const double back_y = dx * sine + dy * cosine;
    dx = back_x;
    dy = back_y;
  }
  return mask->covers(floor_int(dx / xscale), floor_int(dy / yscale));
}

bool PlacedMask::overlaps(Box other) const {
  const Box common = box.within(other);
  if (common.empty()) return false;
  // The common box is not empty and this mask fills its own box, so they must share a pixel.
  if (solid_box()) return true;
  for (int row = common.top; row <= common.bottom; ++row) {
    for (int column = common.left; column <= common.right; ++column) {
      if (covers(column, row)) return true;
    }
  }
  return false;
}

bool PlacedMask::overlaps(const PlacedMask& other) const {
  const Box common = box.within(other.box);
  if (common.empty()) return false;
  // A solid mask covers all of the common box, so only the other's pixels within it matter. Two
  // solid masks are settled without a loop.
  if (solid_box()) return other.overlaps(common);
  if (other.solid_box()) return overlaps(common);
  for (int row = common.top; row <= common.bottom; ++row) {
    for (int column = common.left; column <= common.right; ++column) {
      if (covers(column, row) && other.covers(column, row)) return true;
    }
  }
  return false;
}
