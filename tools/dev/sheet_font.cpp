// `font NAME FILE.png [TEXT]`: a font's every character, enlarged, then a text set in it as the game would, beside a
// copy four times the size.
#include <algorithm>
#include <string>

#include "assetc/command.h"
#include "assetc/utf8.h"
#include "dev/sheet_drawing.h"

namespace {

constexpr int scale = 4;
constexpr int margin = 8;
constexpr int columns = 16;
constexpr std::uint32_t cell_ink = 0x34343c;

// Words moved to a new line where the line would pass `width` pixels.
std::string wrapped(const FontData& font, const std::string& text, int width) {
  // `result` holds the finished lines, `line` the one being filled, and `word` the letters since
  // the last space or newline.
  std::string result;
  std::string line;
  std::string word;
  auto place = [&] {
    // The empty check lets a word wider than `width` stand alone on its line; without it a blank
    // line would be put out before that word.
    if (!line.empty() && sheet::text_width(font, line + " " + word) > width) {
      result += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  // The added newline flushes the last word and line, so the result always ends in a newline.
  // Going byte by byte is sound for UTF-8, whose longer sequences never contain a space or newline
  // byte.
  for (const char letter : text + "\n") {
    if (letter == ' ' || letter == '\n') {
      place();
      if (letter == '\n') {
        result += line + "\n";
        line.clear();
      }
    } else {
      word += letter;
    }
  }
  return result;
}

int draw_font(const Command::Arguments& arguments) {
  const Font font = Font::find(arguments[0]);
  if (!font) throw std::runtime_error("there is no font " + arguments[0]);
  const std::string sample =
      arguments.size() > 2 ? arguments[2]
                           : "FLAME WHIP\nA burning chain whip that deals repetitive damage and destroys certain types "
                             "of blocks. Hold [X] to keep whip extended. Press [S] to swap the current whip.\n"
                             "The quick brown fox jumps over the lazy dog. 0123456789 $-+%:!? ♦ (Boss Rush)";
  // 384 is the box's 400 less the 8 pixels left free at either side.
  const std::string text = wrapped(*font, sample, 384);

  int widest = 1;
  for (const Glyph& glyph : font->glyphs) widest = std::max(widest, glyph.advance);
  const int cell_width = widest * scale + margin;
  const int cell_height = font->line_height * scale + margin;
  // Rounded up, so that a part-filled row is counted: 17 glyphs give (17 + 15) / 16 = 2 rows.
  const int rows = (static_cast<int>(font->glyphs.size()) + columns - 1) / columns;
  const int text_lines = static_cast<int>(std::ranges::count(text, '\n')) + 1;
  const int width = std::max(columns * cell_width, 400 * 2) + 2 * margin;
  // Adds up what is stacked below: the grid, the box at twice its 64, the second copy of the text,
  // and three margins. It must change together with the positions used in drawing.
  const int height = rows * cell_height + margin * 3 + 64 * 2 + text_lines * font->line_height * 2;
  assetc::Image image(width, height, sheet::background);

  for (std::size_t i = 0; i < font->glyphs.size(); ++i) {
    const Glyph& glyph = font->glyphs[i];
    const int x = margin + static_cast<int>(i % columns) * cell_width;
    const int y = margin + static_cast<int>(i / columns) * cell_height;
    // The ground is as wide as the glyph's advance, not its pixels, so strokes that reach past the
    // advance show outside it.
    image.fill(x, y, glyph.advance * scale, font->line_height * scale, cell_ink);
    sheet::draw_text(image, *font, x, y, assetc::encode_utf8(glyph.codepoint), sheet::label_ink, scale);
  }
  // The text twice the size, on the message box's 400 × 64 black.
  const int box_y = margin * 2 + rows * cell_height;
  image.fill(margin, box_y, 400 * 2, 64 * 2, 0x000000);
  sheet::draw_text(image, *font, margin + 8 * 2, box_y + 4 * 2, text, 0xffffff, 2);
  // The same text again under the box, on the sheet's plain background.
  sheet::draw_text(image, *font, margin, box_y + 64 * 2 + margin, text, sheet::label_ink, 2);
  image.save_png(arguments[1]);
  return 0;
}

const Command command{Tool::workshop,
                      "font",
                      "NAME FILE.png [TEXT]",
                      "a font's characters enlarged, and a text set in it on a message box",
                      2,
                      3,
                      draw_font};

}  // namespace
