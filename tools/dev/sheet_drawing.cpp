/*
 * Paints sprite frames and lettering into an image as filled squares, `scale` pixels to a side for
 * each source pixel. Measuring and drawing text share one decoding and one rule for advances, so a
 * width measured beforehand agrees with where the pen goes. Pen positions stay in unscaled font
 * pixels and are multiplied only when a square is filled or a width returned.
 */
#include "dev/sheet_drawing.h"

#include <algorithm>

#include "assetc/utf8.h"
#include "platform/graphics/color.h"

namespace sheet {

void draw_frame(assetc::Image& image, const SpriteData& sprite, int frame, int x, int y, int scale) {
  const std::uint8_t* pixels = sprite.frame_pixels(frame);
  for (int row = 0; row < sprite.height; ++row) {
    for (int column = 0; column < sprite.width; ++column) {
      const std::uint8_t index = pixels[row * sprite.width + column];
      // Index 0 is skipped, so whatever was painted beneath the frame shows through.
      if (index) image.fill(x + column * scale, y + row * scale, scale, scale, master_palette->colors[index].rgb);
    }
  }
}

std::u32string decode(std::string_view text) { return assetc::decode_utf8(text).value_or(U"?"); }

namespace {

int advance_of(const FontData& font, char32_t character) {
  if (character == ' ') return font.space;
  const Glyph* glyph = font.find(character);
  // A character the font lacks takes no width, and draw_text leaves no mark for it.
  return glyph ? glyph->advance : 0;
}

}  // namespace

int text_width(const FontData& font, std::string_view text) {
  int widest = 0;
  int pen = 0;
  for (const char32_t character : decode(text)) {
    // Lines are measured apart: advances of 5 and 6, a newline, then 4 give 11, not 15.
    pen = character == '\n' ? 0 : pen + advance_of(font, character);
    widest = std::max(widest, pen);
  }
  return widest;
}

int draw_text(assetc::Image& image, const FontData& font, int x, int y, std::string_view text, std::uint32_t rgb,
              int scale) {
  int pen_x = 0;
  int pen_y = 0;
  for (const char32_t character : decode(text)) {
    if (character == '\n') {
      pen_x = 0;
      pen_y += font.line_height;
      continue;
    }
    if (const Glyph* glyph = character == ' ' ? nullptr : font.find(character)) {
      for (int row = 0; row < glyph->height; ++row) {
        for (int column = 0; column < glyph->width; ++column) {
          if (!glyph->pixels[row * glyph->width + column]) continue;
          image.fill(x + (pen_x + glyph->offset_x + column) * scale, y + (pen_y + glyph->offset_y + row) * scale, scale,
                     scale, rgb);
        }
      }
    }
    pen_x += advance_of(font, character);
  }
  return text_width(font, text) * scale;
}

}  // namespace sheet
