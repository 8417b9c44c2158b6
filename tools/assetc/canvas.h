// A frame being drawn: palette indices, 0 transparent. Drawing clips to the frame.
#pragma once

#include <cstdint>
#include <vector>

namespace assetc {

struct Canvas {
  Canvas() = default;
  Canvas(int width, int height) : width(width), height(height), pixels(width * height, 0) {}

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t at(int x, int y) const { return inside(x, y) ? pixels[y * width + x] : 0; }
  // Transparent leaves what is there.
  void put(int x, int y, std::uint8_t index) {
    if (index && inside(x, y)) pixels[y * width + x] = index;
  }
  // Another canvas with its top-left corner at (x, y), mirrored left to right if asked.
  void stamp(const Canvas& other, int x, int y, bool flip = false) {
    for (int row = 0; row < other.height; ++row) {
      for (int column = 0; column < other.width; ++column) {
        put(x + column, y + row, other.at(flip ? other.width - 1 - column : column, row));
      }
    }
  }
  Canvas mirrored() const {
    Canvas result(width, height);
    result.stamp(*this, 0, 0, true);
    return result;
  }
};

}  // namespace assetc
