/*
 * Resamples in two passes: every source row is averaged to the target's width, and the resulting
 * rows are averaged down to its height. Both passes take their weights from a table per axis,
 * worked out once beforehand. The sums stay in floats between the passes and are rounded only at
 * the end. The target must already have its size and pixels.
 */
#include "platform/graphics/shrink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The source pixels that one target pixel covers along one axis, and how much of each.
struct Share {
  int index;
  float weight;
};

// The weights of a target pixel add up to 1. From 5 to 2 the ratio is 2.5, so the first pixel
// takes 0.4, 0.4 and 0.2 of sources 0, 1 and 2. When enlarging from 2 to 4, each target pixel
// takes a single source whole.
std::vector<std::vector<Share>> shares(int source_size, int target_size) {
  std::vector<std::vector<Share>> all(target_size);
  const double ratio = static_cast<double>(source_size) / target_size;
  for (int i = 0; i < target_size; ++i) {
    const double start = i * ratio;
    const double end = (i + 1) * ratio;
    // The second limit guards the last pixel, whose end may be rounded past the source.
    for (int s = static_cast<int>(std::floor(start)); s < end && s < source_size; ++s) {
      const double covered = std::min<double>(s + 1, end) - std::max<double>(s, start);
      if (covered > 0) all[i].push_back({s, static_cast<float>(covered / ratio)});
    }
  }
  return all;
}

}  // namespace

void shrink(const Surface& source, Surface& target) {
  if (source.width <= 0 || source.height <= 0 || target.width <= 0 || target.height <= 0) return;
  const auto across = shares(source.width, target.width);
  const auto down = shares(source.height, target.height);
  // Across first, into four channels per pixel, then down.
  std::vector<std::array<float, 4>> rows(static_cast<std::size_t>(source.height) * target.width);
  for (int y = 0; y < source.height; ++y) {
    const std::uint32_t* line = source.pixels.data() + static_cast<std::size_t>(y) * source.width;
    for (int x = 0; x < target.width; ++x) {
      std::array<float, 4> sum{};
      for (const Share share : across[x]) {
        const std::uint32_t argb = line[share.index];
        // Channel 0 is alpha, from the top byte, and channel 3 is blue.
        for (int c = 0; c < 4; ++c) sum[c] += share.weight * static_cast<float>(argb >> (24 - 8 * c) & 0xff);
      }
      rows[static_cast<std::size_t>(y) * target.width + x] = sum;
    }
  }
  for (int y = 0; y < target.height; ++y) {
    for (int x = 0; x < target.width; ++x) {
      std::array<float, 4> sum{};
      for (const Share share : down[y]) {
        const auto& part = rows[static_cast<std::size_t>(share.index) * target.width + x];
        for (int c = 0; c < 4; ++c) sum[c] += share.weight * part[c];
      }
      std::uint32_t argb = 0;
      for (int c = 0; c < 4; ++c) {
        argb |= static_cast<std::uint32_t>(std::clamp(static_cast<int>(sum[c] + 0.5f), 0, 255)) << (24 - 8 * c);
      }
      target.at(x, y) = argb;
    }
  }
}
