// A picture in memory that the renderer draws into: the game surface, off-screen surfaces, the presented frame.
#pragma once

#include <cstdint>
#include <vector>

// A pixel is 0xAARRGGBB; alpha 255 is opaque.
struct Surface {
  Surface() = default;
  Surface(int width, int height, std::uint32_t argb = 0) : width(width), height(height), pixels(width * height, argb) {}

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row by row

  std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }
  std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
};
