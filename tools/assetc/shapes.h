// Shaded shapes for big things: filled with tones of a ramp, lit from the upper left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assetc/canvas.h"

namespace assetc {

struct Shape {
  enum Kind { ellipse, rectangle, polygon };
  Kind kind = rectangle;
  std::vector<double> numbers;          // x y width height, or the corners x y x y ...
  std::vector<std::uint8_t> tones;      // palette indices, dark to light
  std::optional<std::uint8_t> outline;  // drawn on the shape's own edge pixels
};

void draw_shape(Canvas& canvas, const Shape& shape);

}  // namespace assetc
