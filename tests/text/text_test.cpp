#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dev/canvas_fixtures.h"
#include "platform/graphics/canvas.h"
#include "platform/text/layout.h"

namespace {

namespace fx = canvas_fixtures;

// The laid-out lines as text again: a glyph by its character, an inline picture as {frame}, gaps as spaces.
std::vector<std::string> lines_of(const text::Layout& layout) {
  std::vector<std::string> lines;
  for (const text::Line& line : layout.lines) {
    std::string written;
    int pen = 0;
    for (int i = line.first_piece; i < line.end_piece; ++i) {
      const text::Piece& piece = layout.pieces[i];
      for (; pen < piece.x; pen += fx::font->space) written += ' ';
      if (piece.glyph) {
        written += piece.glyph->codepoint < 128 ? static_cast<char>(piece.glyph->codepoint) : '*';
        pen = piece.x + piece.glyph->advance;
      } else {
        written += "{" + std::to_string(piece.frame) + "}";
        pen = piece.x + piece.icon->width;
      }
    }
    lines.push_back(written);
  }
  return lines;
}

int advance(char32_t character) { return text::glyph_of(*fx::font, character)->advance; }

// The inked box of what was drawn: left, top, right, bottom.
Box inked(const Surface& surface, std::uint32_t background) {
  Box box{surface.width, surface.height, -1, -1};
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      if (surface.at(x, y) == background) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

class TextTest : public testing::Test {
 protected:
  void SetUp() override { fx::mount(); }
};

TEST_F(TextTest, WordsWrapAtTheWidthAndLinesBreakWhereWritten) {
  const int word = 3 * advance('A');  // "AAA", "BBB" and "CCC" are as wide
  const int two_words = 2 * word + fx::font->space;
  const struct {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"AAA BBB CCC", 0, {"AAA BBB CCC"}},
      {"AAA BBB CCC", two_words, {"AAA BBB", "CCC"}},
      {"AAA BBB CCC", two_words - 1, {"AAA", "BBB", "CCC"}},
      {"AAABBBCCC DD", word, {"AAABBBCCC", "DD"}},  // a word wider than the box keeps its line
      {"AAA\nBBB CCC", 0, {"AAA", "BBB CCC"}},
      {"AAA\n\nBBB", two_words, {"AAA", "", "BBB"}},
      {"A\n  B", 0, {"A", "  B"}},            // spaces after a break are kept
      {"AAA     BBB", word, {"AAA", "BBB"}},  // spaces at a wrap are dropped
  };
  for (const auto& test : cases) {
    EXPECT_EQ(lines_of(text::lay_out(*fx::font, test.text, false, test.width)), test.lines) << test.text;
  }
}

TEST_F(TextTest, MarkupPrintsOneBracketForTwoAndPlacesInlinePictures) {
  const struct {
    const char* markup;
    std::vector<std::string> lines;
  } cases[] = {
      {"[[ START ]\nQUIT", {"[ START ]", "QUIT"}},
      {"[[Mouse L]", {"[MOUSE L]"}},
      {"A[sprCanvasButton,1]B", {"A{1}B"}},
      {"[sprCanvasButton] = JUMP", {"{0} = JUMP"}},
      {"[nothing,2] [sprCanvasButton,x] [sprCanvasButton", {"[NOTHING,2] [SPRCANVASBUTTON,X] [SPRCANVASBUTTON"}},
      {"]", {"]"}},
      {"\xE2\x99\xA6  ROW", {"*  ROW"}},
  };
  for (const auto& test : cases) {
    std::vector<std::string> upper = lines_of(text::lay_out(*fx::font, test.markup, true));
    for (std::string& line : upper) {
      for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(upper, test.lines) << test.markup;
  }
  // Plain text prints markup as it stands.
  EXPECT_EQ(lines_of(text::lay_out(*fx::font, "[[A]", false)), std::vector<std::string>{"[[A]"});
  // An inline picture takes its width, sits centred on the line and is part of its word.
  const text::Layout icon = text::lay_out(*fx::font, "AB[sprCanvasButton,1]C", true, advance('A') + advance('B'));
  ASSERT_EQ(icon.lines.size(), 1u);
  EXPECT_EQ(icon.pieces[2].x, advance('A') + advance('B'));
  EXPECT_EQ(icon.pieces[2].y, floor_div(fx::font->line_height - fx::button->height, 2));
  EXPECT_EQ(icon.pieces[3].x, advance('A') + advance('B') + fx::button->width);
  // A character the font lacks is shown as "?".
  EXPECT_EQ(text::glyph_of(*fx::font, U'\u00e9')->codepoint, U'?');
}

TEST_F(TextTest, AlignmentPlacesEachLineAndTheBlock) {
  const std::string text = "AB\nABCD";                                  // two lines, the second the wider
  const int wide = 2 * advance('A') + advance('C') + advance('D') - 1;  // the last column is the spacing
  const int narrow = advance('A') + advance('B') - 1;
  const int height = 2 * fx::font->line_height;
  const struct {
    HAlign across;
    VAlign down;
    int left;  // of the wider line's ink
    int top;   // of the block's first line
  } cases[] = {
      {HAlign::left, VAlign::top, 50, 20},
      {HAlign::center, VAlign::middle, 50 - (wide + 1) / 2, 20 - height / 2},
      {HAlign::right, VAlign::bottom, 50 - (wide + 1), 20 - height},
  };
  for (const auto& test : cases) {
    Surface surface(100, 40, 0xff000000);
    Canvas canvas(surface);
    canvas.font = fx::font;
    canvas.halign = test.across;
    canvas.valign = test.down;
    canvas.text(50, 20, text);
    const Box box = inked(surface, 0xff000000);
    EXPECT_EQ(box.left, test.left);
    EXPECT_EQ(box.right - box.left + 1, wide);
    EXPECT_EQ(box.top, test.top + 1);  // the glyphs stand one row below the line's top
    EXPECT_EQ(box.bottom, test.top + fx::font->line_height + 5);
    // The first, narrower line lies within the second as its alignment says.
    int first_left = surface.width;
    for (int y = box.top; y < box.top + 5; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        if (surface.at(x, y) != 0xff000000) first_left = std::min(first_left, x);
      }
    }
    const int offset = test.across == HAlign::left     ? 0
                       : test.across == HAlign::center ? (wide - narrow) / 2
                                                       : wide - narrow;
    EXPECT_EQ(first_left, box.left + offset);
  }
  // Wider spacing between lines spreads them.
  Surface spaced(100, 40, 0xff000000);
  Canvas canvas(spaced);
  canvas.font = fx::font;
  canvas.text(0, 0, "A\nA", {.line_spacing = 12});
  EXPECT_EQ(inked(spaced, 0xff000000).bottom, 12 + 5);
  EXPECT_EQ(canvas.text_height("A\nA", {.line_spacing = 12}), 24);
  EXPECT_EQ(canvas.text_width("AB\nABCD"), wide + 1);
}

TEST_F(TextTest, OutlinedTextRingsTheFillAndKeepsTheDrawColour) {
  Surface surface(20, 20, 0xff000000);
  Canvas canvas(surface);
  canvas.font = fx::font;
  canvas.color = Color{0x123456};
  canvas.alpha = 1;
  // "." is one inked pixel, at (x, y + 5): the fill there, the outline all round it.
  canvas.rich_text_outline(5, 5, Color{0x0000ff}, color::white, ".");
  EXPECT_EQ(surface.at(5, 10), 0xffffffff);
  for (const int dy : {-1, 0, 1}) {
    for (const int dx : {-1, 0, 1}) {
      if (dx || dy) {
        EXPECT_EQ(surface.at(5 + dx, 10 + dy), 0xff0000ff) << dx << ' ' << dy;
      }
    }
  }
  EXPECT_EQ(inked(surface, 0xff000000), (Box{4, 9, 6, 11}));
  EXPECT_EQ(canvas.color, Color{0x123456});

  // An inline picture is outlined flat in the outline colour and keeps its own colours inside.
  Surface icon(20, 20, 0xff000000);
  Canvas prompt(icon);
  prompt.font = fx::font;
  prompt.rich_text_outline(5, 5, Color{0x0000ff}, color::white, "[sprCanvasButton,1]");
  const int top = 5 + floor_div(fx::font->line_height - fx::button->height, 2);
  const SpriteData& button = *fx::button;
  for (int r = 0; r < button.height; ++r) {
    for (int c = 0; c < button.width; ++c) {
      const int index = button.frame_pixels(1)[r * button.width + c];
      if (index) {
        EXPECT_EQ(icon.at(5 + c, top + r), 0xff000000 | master_palette->colors[index].rgb);
      }
    }
  }
  EXPECT_EQ(icon.at(4, top + 4), 0xff0000ff);
}

}  // namespace
