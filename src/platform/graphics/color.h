// Colours, and the master palette that every sprite's pixels index.
#pragma once

#include <array>
#include <cstdint>

#include "platform/assets/asset.h"

// Written 0xRRGGBB.
struct Color {
  std::uint32_t rgb = 0;

  constexpr int red() const { return rgb >> 16 & 0xff; }
  constexpr int green() const { return rgb >> 8 & 0xff; }
  constexpr int blue() const { return rgb & 0xff; }
  friend constexpr bool operator==(Color, Color) = default;
};

namespace color {
inline constexpr Color black{0x000000};
inline constexpr Color white{0xffffff};
}  // namespace color

// Index 0 is transparent.
struct PaletteData {
  static constexpr std::string_view kind = "palette";
  std::array<Color, 256> colors{};
};

inline constexpr assets::Asset<PaletteData> master_palette{"palette"};
