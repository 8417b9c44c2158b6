// How one pixel is laid over another: the arithmetic of every drawing call, kept inline for the inner loops.
#pragma once

#include <algorithm>
#include <cstdint>

enum class Blend {
  normal,    // over what is there, by alpha
  add,       // brightens: light, glows
  subtract,  // darkens by the colour
};

namespace pixel {

inline constexpr std::uint32_t opaque = 0xff000000;

constexpr int alpha_of(std::uint32_t argb) { return static_cast<int>(argb >> 24); }
constexpr int channel(std::uint32_t argb, int shift) { return static_cast<int>(argb >> shift & 0xff); }
constexpr std::uint32_t argb(int alpha, int red, int green, int blue) {
  return static_cast<std::uint32_t>(alpha) << 24 | static_cast<std::uint32_t>(red) << 16 |
         static_cast<std::uint32_t>(green) << 8 | static_cast<std::uint32_t>(blue);
}

// a × b / 255, rounded; exact at 0 and 255.
constexpr int times(int a, int b) {
  const int product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

// An alpha of 0 to 1 as a byte.
constexpr int alpha_byte(double alpha) {
  return alpha <= 0 ? 0 : alpha >= 1 ? 255 : static_cast<int>(alpha * 255 + 0.5);
}

// Multiplies the colour by the tint, channel by channel, keeping the alpha.
constexpr std::uint32_t tinted(std::uint32_t argb_value, std::uint32_t tint_rgb) {
  if ((tint_rgb & 0xffffff) == 0xffffff) return argb_value;
  return (argb_value & opaque) |
         static_cast<std::uint32_t>(times(channel(argb_value, 16), channel(tint_rgb, 16))) << 16 |
         static_cast<std::uint32_t>(times(channel(argb_value, 8), channel(tint_rgb, 8))) << 8 |
         static_cast<std::uint32_t>(times(channel(argb_value, 0), channel(tint_rgb, 0)));
}

// Lays the colour `rgb` (its top byte ignored) at `alpha` (0 to 255) over `under`.
template <Blend mode>
[[gnu::always_inline]] inline void lay(std::uint32_t& under, std::uint32_t rgb, int alpha) {
  if constexpr (mode == Blend::normal) {
    if (alpha >= 255) {
      under = opaque | rgb;
      return;
    }
    if (alpha <= 0) return;
    const int under_alpha = alpha_of(under);
    if (under_alpha == 255) {
      // (colour × alpha + under × (255 - alpha)) / 255, rounded, with red and blue worked side by side.
      const std::uint32_t rest = 255 - static_cast<std::uint32_t>(alpha);
      const std::uint32_t a = static_cast<std::uint32_t>(alpha);
      std::uint32_t red_blue = (rgb & 0xff00ff) * a + (under & 0xff00ff) * rest + 0x800080;
      red_blue = (red_blue + (red_blue >> 8 & 0xff00ff)) >> 8 & 0xff00ff;
      std::uint32_t green = ((rgb & 0xff00) * a + (under & 0xff00) * rest + 0x8000) >> 8;
      green = (green + (green >> 8)) & 0xff00;
      under = opaque | red_blue | green;
      return;
    }
    // Over a see-through pixel, as on an off-screen surface: the colours mix by how much of each shows.
    const int kept = times(under_alpha, 255 - alpha);
    const int total = alpha + kept;
    const auto mix = [&](int shift) {
      return (channel(rgb, shift) * alpha + channel(under, shift) * kept + total / 2) / total;
    };
    under = argb(total, mix(16), mix(8), mix(0));
  } else if constexpr (mode == Blend::add) {
    const auto sum = [&](int shift) {
      return std::min(255, channel(under, shift) + times(channel(rgb, shift), alpha));
    };
    const int under_alpha = alpha_of(under);
    under = argb(under_alpha + times(255 - under_alpha, alpha), sum(16), sum(8), sum(0));
  } else {
    const auto difference = [&](int shift) {
      return std::max(0, channel(under, shift) - times(channel(rgb, shift), alpha));
    };
    under = argb(alpha_of(under), difference(16), difference(8), difference(0));
  }
}

}  // namespace pixel
