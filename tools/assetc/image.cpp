/*
 * Fills clipped rectangles of a picture and writes it as a PNG through stb_image_write, with each
 * pixel enlarged to a square of `scale` by `scale`.
 */
#include "assetc/image.h"

#include <algorithm>
#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace assetc {

void Image::fill(int x, int y, int fill_width, int fill_height, std::uint32_t rgb) {
  // Both ends are held to the picture, so x = -3 with a width of 5 fills columns 0 and 1, and a
  // rectangle wholly outside fills nothing.
  for (int row = std::max(y, 0); row < std::min(y + fill_height, height); ++row) {
    for (int column = std::max(x, 0); column < std::min(x + fill_width, width); ++column) {
      pixels[row * width + column] = rgb;
    }
  }
}

void Image::save_png(const std::string& path, int scale) const {
  constexpr int channels = 3;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels.size() * scale * scale * channels);
  for (int y = 0; y < height * scale; ++y) {
    for (int x = 0; x < width * scale; ++x) {
      // Whole division repeats pixels: at scale 3, x from 0 to 2 reads column 0.
      const std::uint32_t rgb = pixels[y / scale * width + x / scale];
      for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(rgb >> shift));
    }
  }
  // The last argument is the length of a row in bytes; the rows are packed without padding.
  if (!stbi_write_png(path.c_str(), width * scale, height * scale, channels, bytes.data(), width * scale * channels)) {
    throw std::runtime_error(path + ": cannot be written");
  }
}

}  // namespace assetc
