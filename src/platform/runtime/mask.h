// An instance's collision mask placed in the room: its frame's mask moved, mirrored, scaled and turned.
#pragma once

#include "platform/base/geometry.h"
#include "platform/graphics/sprite.h"

class Instance;

struct PlacedMask {
  const Mask* mask = nullptr;
  double x = 0;  // the origin, rounded half up
  double y = 0;
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  Box box;  // whole room pixels; empty when it touches nothing

  static PlacedMask of(const Instance& instance, double at_x, double at_y);

  bool empty() const { return box.empty(); }
  // Whether the room pixel (column, row) is covered: tested at the pixel's centre.
  bool covers(int column, int row) const;
  // A mask that is its whole box needs no pixel tests.
  bool solid_box() const { return simple_ && mask->pixels.empty(); }
  bool overlaps(const PlacedMask& other) const;
  bool overlaps(Box other) const;

 private:
  bool simple_ = false;  // mirrored at most, not scaled or turned
};
