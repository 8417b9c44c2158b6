// A pixel font: a picture for each character, drawn in one colour.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

struct Glyph {
  char32_t codepoint = 0;
  int width = 0;  // of the picture
  int height = 0;
  int offset_x = 0;  // where the picture's top-left corner lies from the pen, the pen being at the line's top
  int offset_y = 0;
  int advance = 0;                   // how far the pen moves on
  std::vector<std::uint8_t> pixels;  // 1 where the character is inked, row by row

  void fields(auto& archive) { archive(codepoint, width, height, offset_x, offset_y, advance, pixels); }
};

struct FontData {
  static constexpr std::string_view kind = "font";

  int line_height = 0;        // from one line's top to the next
  int space = 0;              // the advance of a space
  std::vector<Glyph> glyphs;  // in order of codepoint

  // The glyph of a character, or of '?' when the font lacks it; none when it lacks both.
  const Glyph* find(char32_t codepoint) const;

  void fields(auto& archive) { archive(line_height, space, glyphs); }
};

using Font = assets::Asset<FontData>;
