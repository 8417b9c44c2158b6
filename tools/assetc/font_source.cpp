/*
 * Turns pictures of characters, drawn in text, into a font. compile_font walks the lines, keeps
 * the settings, and gathers the rows below each `glyphs` line for read_strip, which cuts them into
 * glyphs, trims them and adds them to the font. The finished font is sorted by codepoint and must
 * have a line height and a '?'. The build step does this for each font file and lists the results
 * in a generated header.
 */
#include "assetc/font_source.h"

#include <algorithm>

#include "assetc/build_step.h"
#include "assetc/utf8.h"

namespace assetc {
namespace {

constexpr char ink = '#';
constexpr char blank = '.';

// The characters of a `glyphs` line, which is taken as written: there a '#' is a character, not a comment.
std::u32string characters_of(const Where& where, std::string_view text) {
  const auto decoded = decode_utf8(text);
  if (!decoded) where.fail("the characters are not UTF-8");
  std::u32string characters;
  for (const char32_t code : *decoded) {
    // Blanks only set the characters apart, so a space cannot be drawn as a glyph; its size comes
    // from the `space` line.
    if (code != ' ' && code != '\t') characters += code;
  }
  return characters;
}

// A strip of glyphs: each row holds every character's row, one space between characters.
void read_strip(const Line& heading, const std::u32string& characters, const std::vector<const Line*>& rows,
                FontData& font, int gap) {
  const int height = static_cast<int>(rows.size());
  // Glyphs are filled side by side: each text row adds one row of pixels to every glyph, which
  // leaves each picture stored row by row.
  std::vector<Glyph> strip(characters.size());
  for (int y = 0; y < height; ++y) {
    const std::string& text = rows[y]->content;
    std::size_t start = text.find_first_not_of(" \t");
    for (std::size_t c = 0; c < characters.size(); ++c) {
      if (start == std::string::npos)
        rows[y]->fail("the row has pictures for " + std::to_string(c) + " of " + std::to_string(characters.size()) +
                      " characters");
      // The last piece has no space after it, so the end is held to the length of the text.
      const std::size_t end = std::min(text.find(' ', start), text.size());
      const std::string_view piece(text.data() + start, end - start);
      Glyph& glyph = strip[c];
      // The top row sets the width that the glyph's other rows must match.
      if (y == 0) glyph.width = static_cast<int>(piece.size());
      if (static_cast<int>(piece.size()) != glyph.width) {
        rows[y]->fail("the rows of '" + encode_utf8(characters[c]) + "' differ in width");
      }
      for (const char dot : piece) {
        if (dot != ink && dot != blank)
          rows[y]->fail(std::string("a glyph is drawn with '#' and '.', not '") + dot + "'");
        glyph.pixels.push_back(dot == ink);
      }
      // Several spaces count as one. At the end of the text this is npos, which means a missing
      // picture if characters remain, and a complete row if none do.
      start = text.find_first_not_of(' ', end);
    }
    if (start != std::string::npos)
      rows[y]->fail("the row has more pictures than the " + std::to_string(characters.size()) + " characters");
  }
  for (std::size_t c = 0; c < characters.size(); ++c) {
    Glyph& glyph = strip[c];
    glyph.codepoint = characters[c];
    glyph.height = height;
    glyph.advance = glyph.width + gap;
    // Blank rows above and below are left out of the picture.
    int top = 0;
    // With 8 rows and ink in rows 2 to 6, top becomes 2 and bottom 7: the glyph keeps 5 rows and
    // an offset of 2. A glyph without ink ends with top equal to bottom, so it has no pixels but
    // still its width and advance.
    int bottom = height;
    const auto blank_row = [&](int y) {
      return std::all_of(glyph.pixels.begin() + y * glyph.width, glyph.pixels.begin() + (y + 1) * glyph.width,
                         [](std::uint8_t p) { return !p; });
    };
    while (top < bottom && blank_row(top)) ++top;
    while (bottom > top && blank_row(bottom - 1)) --bottom;
    // The kept range is copied into a new vector before it replaces the old one, so the iterators
    // are still valid while they are read.
    glyph.pixels = {glyph.pixels.begin() + top * glyph.width, glyph.pixels.begin() + bottom * glyph.width};
    glyph.offset_y = top;
    glyph.height = bottom - top;
    // Glyphs are added one by one, so this also catches a character repeated within the same
    // strip.
    if (std::ranges::any_of(font.glyphs, [&](const Glyph& g) { return g.codepoint == glyph.codepoint; })) {
      heading.fail("'" + encode_utf8(glyph.codepoint) + "' is drawn twice");
    }
    font.glyphs.push_back(std::move(glyph));
  }
}

}  // namespace

FontData compile_font(const Source& source) {
  FontData font;
  // The gap is not kept in the font. It goes into the advance of the glyphs read after it, so a
  // later `gap` line leaves earlier strips as they are.
  int gap = 1;
  const auto& lines = source.lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const auto words = words_of(line.content);
    if (words.empty()) continue;
    if (words[0] == "glyphs") {
      const std::size_t start = line.content.find("glyphs") + 6;
      const std::u32string characters = characters_of(line, std::string_view(line.content).substr(start));
      if (characters.empty()) line.fail("`glyphs` names the characters that are drawn below it");
      std::vector<const Line*> rows;
      // Rows may begin with '#', so only a truly blank line ends them.
      while (i + 1 < lines.size() && lines[i + 1].content.find_first_not_of(" \t") != std::string::npos) {
        // Moving i here makes the outer loop go on after the strip instead of reading its rows as
        // settings.
        rows.push_back(&lines[++i]);
      }
      if (rows.empty()) line.fail("the glyphs' rows follow on the lines below");
      read_strip(line, characters, rows, font, gap);
    } else if (words.size() == 2 && (words[0] == "line" || words[0] == "space" || words[0] == "gap")) {
      const int value = line.whole(words[1]);
      if (value < 0 || value > 64) line.fail("`" + words[0] + "` is from 0 to 64");
      (words[0] == "line" ? font.line_height : words[0] == "space" ? font.space : gap) = value;
    } else {
      line.fail("expected `line PIXELS`, `space PIXELS`, `gap PIXELS` or `glyphs CHARACTERS`");
    }
  }
  const Where file{source.path, 1};
  if (font.line_height == 0) file.fail("the font has no `line`");
  std::ranges::sort(font.glyphs, {}, &Glyph::codepoint);
  if (!font.find('?')) file.fail("the font has no '?', which stands in for what it lacks");
  return font;
}

namespace {

void compile_fonts(Build& build) {
  auto& header = build.output.headers["assets/fonts.h"];
  header = {.include = "platform/graphics/font.h", .type = "Font"};
  for (const Source& source : read_sources(build.root + "/fonts", ".font")) {
    build.output.add(source.stem(), compile_font(source), {source.path, 1});
    header.names.push_back(source.stem());
  }
}

const BuildStep step{BuildStep::fonts, "fonts", compile_fonts};

}  // namespace
}  // namespace assetc
