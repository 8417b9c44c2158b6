// Laying text out in lines: characters of a font, words wrapped at a width, and in marked-up text inline pictures.
//
// The markup is small, because the game's texts are mostly plain:
//   [[              a single "["
//   [sprName,4]     frame 4 of the sprite sprName, inline, centred on the line; [sprName] is its frame 0
// A "]" on its own is an ordinary character, so a marked menu row "[[ Hard ]" reads "[ Hard ]". Brackets that name
// no sprite are printed as written. An inline picture is part of the word it touches; words break at spaces, and a
// line break "\n" always starts a new line. Prompts are built at run time by putting the icon of the current binding
// into the text: "Press " + icon + " to jump".
#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/graphics/sprite.h"

namespace text {

// One thing to draw, placed from the top-left corner of its line.
struct Piece {
  const Glyph* glyph = nullptr;  // or else an inline picture
  Sprite icon;
  int frame = 0;
  int x = 0;
  int y = 0;
};

struct Line {
  int width = 0;
  int first_piece = 0;
  int end_piece = 0;
};

struct Layout {
  std::vector<Piece> pieces;
  std::vector<Line> lines;
  int spacing = 0;  // from one line's top to the next

  int width() const;
  int height() const { return static_cast<int>(lines.size()) * spacing; }
};

// Zero for `wrap_width` means no wrapping, and for `line_spacing` the font's own.
Layout lay_out(const FontData& font, std::string_view text, bool marked_up, int wrap_width = 0, int line_spacing = 0);

// The glyph of a character, or of "?" when the font lacks it; none when the font lacks both. Quick for ASCII.
const Glyph* glyph_of(const FontData& font, char32_t codepoint);

}  // namespace text
