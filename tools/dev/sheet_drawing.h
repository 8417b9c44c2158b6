// Drawing for the workshop's sheets: sprites enlarged, and lettering in the game's own fonts.
#pragma once

#include <string>
#include <string_view>

#include "assetc/image.h"
#include "platform/graphics/font.h"
#include "platform/graphics/sprite.h"

namespace sheet {

inline constexpr std::uint32_t background = 0x1c1c20;
inline constexpr std::uint32_t frame_ground = 0x2a2a30;
inline constexpr std::uint32_t label_ink = 0x9c9ca8;
inline constexpr std::uint32_t heading_ink = 0xf0e0a0;

// A frame's pixels in the master palette's colours, each as a square of `scale`.
void draw_frame(assetc::Image& image, const SpriteData& sprite, int frame, int x, int y, int scale);

// Text from the top-left corner of its first line; returns the width of its widest line.
int draw_text(assetc::Image& image, const FontData& font, int x, int y, std::string_view text, std::uint32_t rgb,
              int scale = 1);
int text_width(const FontData& font, std::string_view text);

// Characters of UTF-8 text; text that is not UTF-8 reads as "?".
std::u32string decode(std::string_view text);

}  // namespace sheet
