/*
 * Builds an asset pack in memory from grids of characters and mounts it once per run. Each grid
 * character becomes a palette index through index_of, and build_pack fills the master palette with
 * the same numbering, so grids and colours agree. Sprites, the palette sprite and the font are
 * encoded into one string under the names that the header's handles carry. A name changed on one
 * side has to change on the other, or the handle no longer matches its entry.
 */
#include "dev/canvas_fixtures.h"

#include <algorithm>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/pack.h"
#include "platform/graphics/color.h"

namespace canvas_fixtures {
namespace {

// The master palette in the order the grids name it, dark to light within each ramp.
constexpr std::string_view palette_letters = "01234567abcdefghijklmnopqrstuvwxyABCDEFGHIJ";
// Position for position the colours of palette_letters, so a colour inserted in one needs its
// letter in the other. 'h' is at position 15 in the letters, and the sixteenth colour here is
// 0xffe27a.
constexpr std::array<std::uint32_t, 43> palette_colours{
    0x07060d, 0x16141f, 0x282536, 0x413d54, 0x625f78, 0x8d8ba1, 0xc0bfce, 0xf6f3ee,  // stone
    0x3d0f1e, 0x7c1626, 0xc42a2b, 0xf0694e,                                          // blood
    0x7a3410, 0xcf6416, 0xf5a02c, 0xffe27a,                                          // fire
    0x2c1a17, 0x533023, 0x86532f, 0xbb8850,                                          // leather
    0x8f5a4c, 0xd3916e, 0xf3cba0,                                                    // skin
    0xa3967b, 0xe6dcbd,                                                              // bone
    0x10281f, 0x1f5131, 0x4a8a3a, 0x9fca5a,                                          // moss
    0x0d2b38, 0x17596a, 0x2f9aa0, 0x8fe3d6,                                          // sea
    0x111a40, 0x1f3482, 0x3a68cf, 0x86b6f5,                                          // night
    0x24123a, 0x4b2270, 0x8443ad, 0xcf8ae0,                                          // violet
    0x8a2456, 0xe0608f,                                                              // rose
};

// The first row of the first frame sets the size for the whole sprite, so there must be at least
// one frame with one row, and the other rows and frames must have the same size. Nothing checks
// this: a row one character short would shift the pixels after it. Pixels are stored row by row,
// one frame after another, and a character outside the palette letters, such as '.', becomes 0.
SpriteData grid_sprite(int origin_x, int origin_y, std::vector<std::vector<std::string_view>> frames) {
  SpriteData sprite;
  sprite.height = static_cast<int>(frames.front().size());
  sprite.width = static_cast<int>(frames.front().front().size());
  sprite.origin_x = origin_x;
  sprite.origin_y = origin_y;
  sprite.frames = static_cast<int>(frames.size());
  sprite.rate = 0.1;
  for (const auto& frame : frames) {
    for (const std::string_view row : frame) {
      for (const char character : row) sprite.pixels.push_back(static_cast<std::uint8_t>(index_of(character)));
    }
  }
  return sprite;
}

// A palette sprite: a column for each palette, a row for each colour.
SpriteData palette_sprite(std::vector<std::string_view> columns) {
  // The views in rows point into the strings of built, so they are taken once those are complete,
  // and grid_sprite copies the pixels before built goes away. The columns "dcb7", "7777", "DCBD"
  // become the rows "d7D", "c7C", "b7B", "77D": 3 wide and 4 high. No column may be longer than
  // the first, which sets the number of rows.
  std::vector<std::string_view> rows;
  std::vector<std::string> built(columns.front().size());
  for (const std::string_view column : columns) {
    for (std::size_t row = 0; row < column.size(); ++row) built[row] += column[row];
  }
  for (const std::string& row : built) rows.push_back(row);
  return grid_sprite(0, 0, {rows});
}

// One character as five rows of three cells, where '#' is ink and anything else is blank.
struct GlyphGrid {
  char32_t codepoint;
  std::array<std::string_view, 5> rows;
};

// Capitals, figures and the signs the tests and the card use. Lower case borrows the capitals.
constexpr GlyphGrid glyph_grids[] = {
    {U'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {U'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {U'C', {".##", "#..", "#..", "#..", ".##"}}, {U'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {U'E', {"###", "#..", "##.", "#..", "###"}}, {U'F', {"###", "#..", "##.", "#..", "#.."}},
    {U'G', {".##", "#..", "#.#", "#.#", ".##"}}, {U'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {U'I', {"###", ".#.", ".#.", ".#.", "###"}}, {U'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {U'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {U'L', {"#..", "#..", "#..", "#..", "###"}},
    {U'M', {"#.#", "###", "###", "#.#", "#.#"}}, {U'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {U'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {U'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {U'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {U'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {U'S', {".##", "#..", ".#.", "..#", "##."}}, {U'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {U'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {U'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {U'W', {"#.#", "#.#", "###", "###", "#.#"}}, {U'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {U'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {U'Z', {"###", "..#", ".#.", "#..", "###"}},
    {U'0', {"###", "#.#", "#.#", "#.#", "###"}}, {U'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {U'2', {"##.", "..#", ".#.", "#..", "###"}}, {U'3', {"##.", "..#", ".#.", "..#", "##."}},
    {U'4', {"#.#", "#.#", "###", "..#", "..#"}}, {U'5', {"###", "#..", "##.", "..#", "##."}},
    {U'6', {".##", "#..", "###", "#.#", "###"}}, {U'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {U'8', {"###", "#.#", "###", "#.#", "###"}}, {U'9', {"###", "#.#", "###", "..#", "##."}},
    {U'.', {"...", "...", "...", "...", ".#."}}, {U',', {"...", "...", "...", ".#.", "#.."}},
    {U':', {"...", ".#.", "...", ".#.", "..."}}, {U'!', {".#.", ".#.", ".#.", "...", ".#."}},
    {U'?', {"##.", "..#", ".#.", "...", ".#."}}, {U'-', {"...", "...", "###", "...", "..."}},
    {U'+', {"...", ".#.", "###", ".#.", "..."}}, {U'/', {"..#", "..#", ".#.", "#..", "#.."}},
    {U'(', {".#.", "#..", "#..", "#..", ".#."}}, {U')', {".#.", "..#", "..#", "..#", ".#."}},
    {U'[', {"##.", "#..", "#..", "#..", "##."}}, {U']', {".##", "..#", "..#", "..#", ".##"}},
    {U'$', {".##", "##.", ".#.", ".##", "##."}}, {U'\'', {".#.", ".#.", "...", "...", "..."}},
    {U'=', {"...", "###", "...", "###", "..."}}, {U'%', {"#.#", "..#", ".#.", "#..", "#.#"}},
    {U'♦', {"...", ".#.", "###", ".#.", "..."}},
};

// Needs at least one inked cell, because a blank grid would leave first at 3 and last at -1 and
// give a width of -3. '!' has ink in the middle column alone, so first and last are both 1, the
// width is 1 and the advance 2; 'E' fills three columns and advances 4.
Glyph glyph_from(char32_t codepoint, const std::array<std::string_view, 5>& rows) {
  // Cut to the inked columns, so that the font is proportional.
  int first = 3, last = -1;
  for (const std::string_view row : rows) {
    for (int column = 0; column < 3; ++column) {
      if (row[column] == '#') first = std::min(first, column), last = std::max(last, column);
    }
  }
  Glyph glyph{.codepoint = codepoint, .width = last - first + 1, .height = 5, .offset_x = 0, .offset_y = 1};
  // Starts at first, not at column 0, so that the mask holds width × 5 entries, as the glyph's
  // size says.
  for (const std::string_view row : rows) {
    for (int column = first; column <= last; ++column) glyph.pixels.push_back(row[column] == '#');
  }
  // One blank column after the ink keeps neighbouring letters apart.
  glyph.advance = glyph.width + 1;
  return glyph;
}

// Makes one glyph for each grid and a second for each capital, under its lower-case code point.
// There is no grid for the space character, whose width is given by the space field instead.
FontData test_font() {
  FontData font{.line_height = 7, .space = 3};
  for (const GlyphGrid& grid : glyph_grids) {
    font.glyphs.push_back(glyph_from(grid.codepoint, grid.rows));
    if (grid.codepoint >= U'A' && grid.codepoint <= U'Z') {
      // Shifts within the alphabet: U'C' is 2 past U'A', so its copy becomes U'c'.
      font.glyphs.push_back(glyph_from(grid.codepoint - U'A' + U'a', grid.rows));
    }
  }
  // The table runs in reading order and the loop puts 'a' right after 'A', so code points are out
  // of order until here. Afterwards '!' comes first and the diamond last, wherever a new grid is
  // added to the table.
  std::sort(font.glyphs.begin(), font.glyphs.end(),
            [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
  return font;
}

// Data::kind supplies the entry's type, so one template serves palette, sprite and font data; the
// entry is appended to what the pack already holds.
template <class Data>
void add(std::string& pack, std::string name, Data data) {
  pack += assets::pack_entry(std::string(Data::kind), std::move(name), assets::encode(data));
}

std::string build_pack() {
  std::string pack;
  PaletteData palette;
  // Colours start at 1 to match the + 1 in index_of: '0' is index 1 and gets 0x07060d. Entry 0
  // stays as PaletteData made it, since blank cells use that number.
  for (std::size_t i = 0; i < palette_colours.size(); ++i) palette.colors[i + 1] = Color{palette_colours[i]};
  add(pack, "palette", palette);
  add(pack, "sprCanvasHeart",
      grid_sprite(
          4, 4,
          {{".00...00.", "0ddc0ccb0", "0d7ccccb0", "0cccccbb0", ".0cccbb0.", "..0cbb0..", "...0b0...", "....0...."}}));
  add(pack, "sprCanvasFlag",
      grid_sprite(
          0, 0,
          {{"7hhh..", "7hhhhh", "7gg...", "7.....", "7....."}, {"7hh...", "7hhhh.", "7ggg..", "7.....", "7....."}}));
  // The two frames differ in the top four rows, the flame. Origin row 15 is the last of the 16, so
  // the foot lands on the y that is drawn at.
  add(pack, "sprCanvasCandle",
      grid_sprite(5, 15,
                  {{"....h.....", "...hh.....", "...g7h....", "..fh7hf...", "...fhf....", "....0.....", "...0q0....",
                    "..0q7p0...", "..0qqp0...", "..0qpp0...", ".00qqp00..", "0hggggfe0.", ".00gfe00..", "...0g0....",
                    "..0gfe0...", "...000...."},
                   {"..........", ".....h....", "....hg....", "...fh7f...", "...fhf....", "....0.....", "...0q0....",
                    "..0q7p0...", "..0qqp0...", "..0qpp0...", ".00qqp00..", "0hggggfe0.", ".00gfe00..", "...0g0....",
                    "..0gfe0...", "...000...."}}));
  // An origin at half of 24 × 10 lets the bat be mirrored without moving sideways.
  add(pack, "sprCanvasBat",
      grid_sprite(12, 5,
                  {{"..00................00..", ".0GG00....0..0....00GF0.", "0GHGGG00.0G00G0.00GGFFF0",
                    "0GFGFGGG00GGGF00GGFGFEF0", "0GFFGFFGG0hGhF0GFFGFEEF0", "0F00GFFGFGGGGFFGFEGE00F0",
                    "00..0F00GFG7G7FG00F0..00", ".....0..0FFGFFE0..0.....", ".........0FFFE0.........",
                    "..........0000.........."}}));
  // Origin row 32 is one past the last of the 32 rows, so a hero drawn at y 192 has his soles on
  // row 191 and stands on a floor that starts at 192.
  add(pack, "sprCanvasHero",
      grid_sprite(
          11, 32,
          {{"........00000.........", ".......0kllkj0........", ".......0klkkj0........", "....0000bccbb0000.....",
            "...0kllkkkkkkkkjj0....", "....000iimmmmm000.....", "......0iinoo0o0.......", "......0i6nooooo0......",
            "..00...06mnoon0.......", ".0dc000bcddccb0.......", "0ccbbccbccccb00.......", ".0b00b0wbbcb7w00......",
            "..0..0xxxwb67wxw0.....", "....0xyxxw067wwww0....", "....0xxww0w66w0ww0....", "....0xxw0ww56w0wv0....",
            "....0xww0jkhgj0no0....", "....0kkj0wjjjw0mn0....", "....0noo0w322ww00.....", "...0lknm0w3222w0......",
            "..0l00k0xw3222ww0.....", "..0k00l0xw32032w0.....", "..0lkl0xww32032wv0....", "...000xxww30032wv0....",
            "....0xxwww20.032v0....", "....0wwwvv0..03200....", ".....000kj0..0kkj0....", "......0lkj0..0lkj0....",
            "......0kkj0..0kkj0....", ".....0kkj0...0kkj00...", ".....0lkjj0..0klkkj0..", ".....000000..0000000.."}}));
  add(pack, "sprCanvasFloor",
      grid_sprite(0, 0,
                  {{"7666676666766667", "6555555455555554", "5444444344444443", "2222222222222222", "4555544254444442",
                    "4444443244434432", "4443433244444332", "2333332233333322", "1111111111111111", "4442344444443234",
                    "4332343334333233", "3332333333332233", "2221222222222122", "1111111111111111", "2333322133333221",
                    "2222221122222211"}}));
  // Every fourth row, the last included, is solid '1', so the courses carry on evenly when tiles
  // are stacked.
  add(pack, "sprCanvasWall",
      grid_sprite(0, 0,
                  {{"1EEEEEE11EEEEEE1", "EEEEEEE1EEEE1EE1", "EEE1EEE1EEEEEEE1", "1111111111111111", "EEE11EEEEEE11EEE",
                    "EEE1EEEEEEE1EEEE", "EE11EEEE1EE1EEEE", "1111111111111111", "1EEEEEE11EEEEEE1", "EEEEE1E1EEEEEEE1",
                    "EEEEEEE1E1EEEE11", "1111111111111111", "EEE11EEEEEE11EEE", "E1E1EEEEEEE1EEEE", "EEE1EEEEEE11EEEE",
                    "1111111111111111"}}));
  // Frame 0 is green and frame 1 red, each with its own mark, so a wrong frame number in a text
  // shows at once. The bottom row is blank in both.
  add(pack, "sprCanvasButton",
      grid_sprite(0, 0,
                  {{"..00000..", ".0tttts0.", "0tt7t7ts0", "0ttt7tts0", "0tt7t7ts0", "0ttttts0.", ".0ssss0..",
                    "..0000...", "........."},
                   {"..00000..", ".0ccccb0.", "0cc7c7cb0", "0ccc7ccb0", "0ccc7ccb0", "0cccccb0.", ".0bbbb0..",
                    "..0000...", "........."}}));
  // The first column lists the heart's own colours, and the other columns give their replacements
  // row by row: 'd' turns into '7' in palette 1 and 'D' in palette 2. The outline colour '0' is
  // not listed in the first column.
  add(pack, "palCanvasFlash", palette_sprite({"dcb7", "7777", "DCBD"}));
  add(pack, "fntCanvasTest", test_font());
  return pack;
}

}  // namespace

// 'a' is at position 8, so it gives 9. Unknown characters give 0, the same number that blank cells
// have.
int index_of(char character) {
  const std::size_t found = palette_letters.find(character);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

// The pack is static, so its bytes stay in place for the rest of the run after mounting. The flag
// makes later calls return without mounting the entries a second time.
void mount() {
  static const std::string pack = build_pack();
  static bool mounted = false;
  if (!mounted) assets::mount(pack);
  mounted = true;
}

}  // namespace canvas_fixtures
