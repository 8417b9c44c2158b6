/*
 * Compiles short font texts held in memory and checks the glyphs or the error they give, then puts
 * the game's own fonts to the same lookup. The last test measures a long message with a word
 * wrapper written here, to see that it fits its box. Lookups fall back to '?', so a test for a
 * missing character has to compare code points.
 */
#include <gtest/gtest.h>

#include "assetc/font_source.h"
#include "assets/fonts.h"

namespace {

using assetc::Source;

std::string failure_of(const char* text) {
  try {
    // The name given here is the one that error messages start with.
    assetc::compile_font(Source::from_text("fntSmall.font", text));
  } catch (const assetc::Error& error) {
    return error.what();
  }
  // An empty result means that the text compiled, which fails any case that expects a message.
  return "";
}

TEST(Font, CompilesStripsAndLooksCharactersUp) {
  const FontData font = assetc::compile_font(Source::from_text("fntSmall.font",
                                                               "# two letters and a mark\n"
                                                               "line 6\nspace 2\n"
                                                               "glyphs ?#♦\n"
                                                               "##. ... .#.\n"
                                                               "..# .#. ###\n"
                                                               ".#. ### .#.\n"
                                                               "... .#. ...\n"
                                                               ".#. ... ...\n"));
  EXPECT_EQ(font.line_height, 6);
  EXPECT_EQ(font.space, 2);
  const Glyph* hash = font.find('#');
  ASSERT_NE(hash, nullptr);
  EXPECT_EQ(hash->codepoint, U'#');
  // The picture is 3 pixels wide and the advance adds 1 of gap.
  EXPECT_EQ(hash->advance, 4);
  // Blank rows above and below are trimmed into the offset.
  EXPECT_EQ(hash->offset_y, 1);
  EXPECT_EQ(hash->height, 3);
  // Row by row, 1 for '#' and 0 for '.', with the trimmed rows left out.
  EXPECT_EQ(hash->pixels, (std::vector<std::uint8_t>{0, 1, 0, 1, 1, 1, 0, 1, 0}));
  EXPECT_EQ(font.find(U'♦')->codepoint, U'♦');
  EXPECT_EQ(font.find('z')->codepoint, U'?');  // what the font lacks shows as '?'
}

TEST(Font, ReportsFileLineAndReason) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"line 6\nglyphs ?\n#.\n#\n", "fntSmall.font:4: the rows of '?' differ in width"},
      {"line 6\nglyphs ?a\n#. #.\n#.\n", "fntSmall.font:4: the row has pictures for 1 of 2 characters"},
      {"line 6\nglyphs ?\n#x\n", "fntSmall.font:3: a glyph is drawn with '#' and '.', not 'x'"},
      {"line 6\nglyphs ?\n#\n\nglyphs ?\n#\n", "fntSmall.font:5: '?' is drawn twice"},
      {"glyphs ?\n#\n", "fntSmall.font:1: the font has no `line`"},
      {"line 6\nglyphs a\n#\n", "fntSmall.font:1: the font has no '?'"},
      {"line 6\nheight 3\n", "fntSmall.font:2: expected `line PIXELS`"},
  };
  for (const auto& [text, error] : cases) {
    // Comparing the start lets a message go on after the part given in the table.
    EXPECT_TRUE(failure_of(text).starts_with(error)) << text << "\ngave: " << failure_of(text);
  }
}

TEST(Font, TheGameFontsHaveEveryPrintableCharacter) {
  for (const Font font : {fntHUD, fntMessage, fntCritical}) {
    // The space is left out because it has a width of its own in the font and no picture.
    for (char32_t character = '!'; character <= '~'; ++character) {
      // A null check would not do: a missing character comes back as the '?' glyph, whose code
      // point differs.
      EXPECT_EQ(font->find(character)->codepoint, character) << font.name() << " lacks " << char(character);
    }
  }
  EXPECT_EQ(fntMessage->find(U'♦')->codepoint, U'♦');
  EXPECT_EQ(fntMessage->line_height, 9);
  // The HUD font keeps to a cell of 8 by 8: a fixed advance, and no glyph reaching below the
  // eighth row.
  for (const Glyph& glyph : fntHUD->glyphs) {
    EXPECT_EQ(glyph.advance, 8);
    EXPECT_LE(glyph.offset_y + glyph.height, 8);
  }
  EXPECT_LT(fntCritical->line_height, fntMessage->line_height);
}

// Wraps at spaces as the message box does and counts the lines.
int lines_when_wrapped(const FontData& font, std::string_view text, int width) {
  int lines = 1;
  int pen = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find_first_of(" \n");
    const std::string_view word = rest.substr(0, end);
    int word_width = 0;
    // Letters are taken byte by byte, so the text has to be plain ASCII for the widths to be
    // right.
    for (const char letter : word) word_width += font.find(letter)->advance;
    // With a width of 10, a pen at 6, a space of 2 and a word of 4, the sum is 12 and the word
    // starts a new line. A word wider than the whole line stays where it is if the pen is at 0, so
    // no empty line is counted.
    if (pen > 0 && pen + font.space + word_width > width) {
      ++lines;
      pen = 0;
    }
    pen += (pen > 0 ? font.space : 0) + word_width;
    if (end == std::string_view::npos) break;
    // A line break counts a line even if nothing follows it.
    if (rest[end] == '\n') {
      ++lines;
      pen = 0;
    }
    rest.remove_prefix(end + 1);
  }
  return lines;
}

TEST(Font, TheLongestUpgradeTextFitsTheMessageBox) {
  // Its button icons counted as wide as "[XX]".
  constexpr std::string_view longest =
      "SPIKED BOOTS\nA faster slide move with minor offensive capability. Destroys certain kinds of blocks. Hold "
      "[XX] and press [XX] while on the ground. Hold [XX] to slide continuously.";
  constexpr int wrap = 384;
  constexpr int box_height = 64;
  // With a line height of 9, the 56 pixels that remain hold 6 lines, or 54 pixels.
  EXPECT_LE(lines_when_wrapped(*fntMessage, longest, wrap) * fntMessage->line_height, box_height - 8);
}

}  // namespace
