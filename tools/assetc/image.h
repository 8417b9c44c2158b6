// A true-colour picture that the tools fill and save as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

struct Image {
  Image(int width, int height, std::uint32_t rgb = 0) : width(width), height(height), pixels(width * height, rgb) {}

  // Clipped to the picture.
  void fill(int x, int y, int fill_width, int fill_height, std::uint32_t rgb);
  void save_png(const std::string& path, int scale = 1) const;

  int width;
  int height;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row; the top byte is ignored
};

}  // namespace assetc
