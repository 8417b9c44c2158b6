/*
 * Feeds sprite, palette and tile set texts to the asset compiler and checks the pixels, masks,
 * frame lists and error messages that come out. Most tests compile into an Output of their own and
 * fetch the results from it by name; the last reads sprites from the game's pack instead. Pixels
 * are palette indices, with 0 for transparent, and picture() turns them back into the characters
 * of the source so that expected frames can be read as drawings. The small palette from
 * compile_support.h fixes which index belongs to which character.
 */
#include <gtest/gtest.h>

#include "assets/sprites/test/examples.h"
#include "compile_support.h"
#include "platform/graphics/sprite.h"
#include "platform/runtime/autotile.h"

namespace {

using assetc::Output;
using test_assets::failure_of;

// A frame's pixels as grid text, '.' for transparent and the palette's characters for the rest.
std::string picture(const SpriteData& sprite, int frame) {
  // The position in this string is the palette index: '.' is 0, '0' is 1, 'a' is 5 and 'c' is 7.
  // It has to follow the order of the test palette.
  const std::string characters = ".0123abc";
  std::string text;
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) text += characters[sprite.frame_pixels(frame)[y * sprite.width + x]];
    text += '\n';
  }
  return text;
}

// Two tests share this text, one for the pixels and one for the masks, so a change to a grid or an
// origin alters the numbers in both. The blank lines matter, as they end a grid or a part. The
// last two sprites have no `frame` line: their grid begins the first frame by itself.
constexpr const char* walker = R"(# a small figure
part body
.00
0ab

sprite sprWalkR
size 4 3
origin 1 2
rate 0.25
mask pixels
frame
grid 0 0
1...
1...

part body 1 1
frame copy 0
part body 1 0 flip
frame
grid 3 2
c

sprite sprWalkL mirror sprWalkR

sprite sprBoxed
size 2 2
mask box -1 -1 0 0
grid 0 0
a.
.b

sprite sprBounded
size 3 3
origin 1 1
grid 1 0
.c
c.
)";

TEST(SpriteCompiler, DrawsPartsCopiesFlipsAndMirrors) {
  Output output;
  // An empty reason means that it compiled; going on after a failure would dereference sprites
  // that may not be there.
  ASSERT_EQ(failure_of(walker, output), "");
  const SpriteData& right = *output.find<SpriteData>("sprWalkR");
  EXPECT_EQ(right.frames, 3);
  EXPECT_EQ(right.rate, 0.25);
  // The part's rows ".00" and "0ab" land at (1, 1), to the right of the column of '1' and one row
  // down.
  EXPECT_EQ(picture(right, 0), "1...\n1.00\n.0ab\n");
  // A copy of frame 0 with the part flipped over it; '.' leaves what was beneath.
  EXPECT_EQ(picture(right, 1), "100.\n1ba0\n.0ab\n");
  EXPECT_EQ(picture(right, 2), "....\n....\n...c\n");

  const SpriteData& left = *output.find<SpriteData>("sprWalkL");
  EXPECT_EQ(left.origin_x, 3);  // the corner mirrored within the 4-pixel frame
  EXPECT_EQ(left.origin_y, 2);
  // Each row of frame 0 reversed, so "1.00" becomes "00.1".
  EXPECT_EQ(picture(left, 0), "...1\n00.1\nba0.\n");
  EXPECT_EQ(left.rate, 0.25);
}

// The format as the artists first had it, comments and all.
TEST(SpriteCompiler, ReadsTheFirstDraftOfTheFormat) {
  // The text is kept with its trailing comments and aligned columns, so this also checks that a
  // '#' after a command ends the line's content.
  Output output;
  ASSERT_EQ(failure_of(R"(# comment
part torso               # a reusable grid; its rows follow, up to the first blank line
..00000..
.0abba30.

sprite sprTovinWalkR     # a sprite; everything up to the next `sprite` belongs to it
size 24 32               # frame width and height
origin 12 16             # the origin is the top-left corner of this pixel of the frame
rate 0.15                # pictures a frame at animation speed 1
mask box -5 -12 5 15     # left top right bottom from the origin, edges included; or `mask pixels` (each frame's own
                         # drawn pixels), or `mask bounds` (each frame's bounding box), or `mask none`
frame                    # a new frame
grid 0 0                 # a grid with its top-left at (0, 0) of the frame; rows up to the first blank line
....0000....
...0abb30...

part torso 3 8           # stamps a part at (3, 8); `part torso 3 8 flip` mirrors it left to right
frame copy 0             # a new frame that starts as a copy of frame 0 (of this sprite)
grid 0 20
...1

sprite sprTovinWalkL mirror sprTovinWalkR   # every frame mirrored, origin mirrored too
)",
                       output),
            "");
  const SpriteData& right = *output.find<SpriteData>("sprTovinWalkR");
  EXPECT_EQ(right.frames, 2);
  // A box given by hand serves both frames, so a single mask is stored.
  EXPECT_EQ(right.masks.size(), 1u);
  EXPECT_EQ(right.masks[0].box, (Box{-5, -12, 5, 15}));
  // The torso is stamped at (3, 8), so pixel (6, 9) is column 3 of its second row, ".0abba30.".
  EXPECT_EQ(right.frame_pixels(0)[9 * 24 + 6], 6);   // the torso's 'b'
  // The copy's grid starts at (0, 20), which puts the fourth character of "...1" in column 3.
  EXPECT_EQ(right.frame_pixels(1)[20 * 24 + 3], 2);  // the copy's own '1'
  // 24 - 12 is 12 again: an origin in the middle of the frame stays where it is when mirrored.
  EXPECT_EQ(output.find<SpriteData>("sprTovinWalkL")->origin_x, 12);
}

TEST(SpriteCompiler, MakesEachKindOfMask) {
  Output output;
  ASSERT_EQ(failure_of(walker, output), "");
  // Pixels: each frame's drawn pixels, relative to the origin.
  const SpriteData& right = *output.find<SpriteData>("sprWalkR");
  // `mask pixels` gives one mask for each frame, as the drawn pixels differ.
  ASSERT_EQ(right.masks.size(), 3u);
  // The frame's single pixel is at (3, 2), and the origin (1, 2) is taken away from it. Right and
  // bottom are inclusive, so one pixel has equal edges.
  EXPECT_EQ(right.masks[2].box, (Box{2, 0, 2, 0}));
  const Mask& first = right.masks[0];
  // Columns 0 to 3 less the origin's 1 give -1 to 2, and rows 0 to 2 less 2 give -2 to 0.
  EXPECT_EQ(first.box, (Box{-1, -2, 2, 0}));
  EXPECT_TRUE(first.covers(-1, -2));
  // Inside the box but on a '.' of the grid: a pixel mask must tell the two apart.
  EXPECT_FALSE(first.covers(0, -2));
  EXPECT_TRUE(first.covers(2, 0));
  EXPECT_FALSE(first.covers(-1, 0));

  // Mirrored: a pixel dx right of the origin lands at -1 - dx.
  const Mask& mirrored = output.find<SpriteData>("sprWalkL")->masks[0];
  // The edges swap as they are mirrored: the right edge 2 becomes -1 - 2 = -3 on the left, and the
  // left edge -1 becomes 0 on the right.
  EXPECT_EQ(mirrored.box, (Box{-3, -2, 0, 0}));
  EXPECT_TRUE(mirrored.covers(0, -2));
  EXPECT_TRUE(mirrored.covers(-3, 0));
  EXPECT_FALSE(mirrored.covers(0, 0));

  const SpriteData& boxed = *output.find<SpriteData>("sprBoxed");
  ASSERT_EQ(boxed.masks.size(), 1u);
  EXPECT_EQ(boxed.masks[0].box, (Box{-1, -1, 0, 0}));
  // No pixels are stored for a plain box; its edges say everything.
  EXPECT_TRUE(boxed.masks[0].pixels.empty());

  // Without a mask line, each frame's bounding box.
  const SpriteData& bounded = *output.find<SpriteData>("sprBounded");
  ASSERT_EQ(bounded.masks.size(), 1u);
  // The drawn pixels are (2, 0) and (1, 1). Less the origin (1, 1) they are (1, -1) and (0, 0),
  // and the box spans both.
  EXPECT_EQ(bounded.masks[0].box, (Box{0, -1, 1, 0}));
  EXPECT_TRUE(bounded.masks[0].pixels.empty());
}

TEST(SpriteCompiler, ShadesShapesFromTheUpperLeft) {
  Output output;
  // The tones of a shape run from dark to light, here '0' to '3' or indices 1 to 4, while the
  // outline 'a' is index 5.
  ASSERT_EQ(failure_of("sprite sprBall\nsize 12 12\nshape ellipse 0 0 12 12 0123 outline a\n"
                       "sprite sprSlab\nsize 12 8\nshape rect 0 0 12 8 0123\n"
                       "sprite sprWedge\nsize 12 12\nshape polygon 0 0 12 0 0 12 abc\n",
                       output),
            "");
  const SpriteData& ball = *output.find<SpriteData>("sprBall");
  // Gives the palette index in frame 0. Within one ramp a higher index is a lighter tone, which is
  // what the comparisons below rely on.
  const auto at = [](const SpriteData& sprite, int x, int y) { return sprite.frame_pixels(0)[y * sprite.width + x]; };
  EXPECT_EQ(at(ball, 0, 0), 0);  // outside the circle
  EXPECT_EQ(at(ball, 0, 6), 5);  // the outline on the edge
  EXPECT_EQ(at(ball, 6, 11), 5);
  EXPECT_GT(at(ball, 3, 4), at(ball, 8, 8));  // lit above left, shaded below right

  const SpriteData& slab = *output.find<SpriteData>("sprSlab");
  // A set keeps each index once, so its size is the number of different tones used.
  std::set<int> tones(slab.pixels.begin(), slab.pixels.end());
  EXPECT_GE(tones.size(), 3u);  // not a flat fill
  EXPECT_GT(at(slab, 1, 0), at(slab, 10, 7));

  const SpriteData& wedge = *output.find<SpriteData>("sprWedge");
  // The slanted side runs from (12, 0) to (0, 12), where x + y is 12. This point has a sum of 4
  // and lies inside; the next has 20.
  EXPECT_NE(at(wedge, 2, 2), 0);
  EXPECT_EQ(at(wedge, 10, 10), 0);  // beyond the slanted side
}

TEST(SpriteCompiler, ReportsFileLineAndReason) {
  // Blank lines count towards the line number. A fault in a command is reported on its own line,
  // but something that is lacking, such as `size`, frames or `fill`, is reported on the line where
  // the sprite or tile set begins.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"sprite sprA\nsize 2 2\ngrid 0 0\nx.\n", "hero.sprite:4: unknown colour 'x'"},
      {"sprite sprA\nsize 2 2\ngrid 0 0\n00\n000\n", "hero.sprite:5: the row reaches past the frame's width of 2"},
      {"sprite sprA\nsize 2 2\ngrid 0 1\n00\n00\n", "hero.sprite:5: the row lies outside the frame's height"},
      {"sprite sprA\n\ngrid 0 0\n00\n", "hero.sprite:3: a sprite needs `size` before it is drawn"},
      {"sprite sprA\norigin 1 1\n", "hero.sprite:1: the sprite sprA has no `size`"},
      {"sprite sprA\nsize 2 2\n", "hero.sprite:1: the sprite sprA has no frames"},
      {"sprite sprA\nsize 2 2\npart torso 0 0\n", "hero.sprite:3: no part torso is defined above"},
      {"sprite sprB mirror sprA\n", "hero.sprite:1: no sprite sprA is defined before this one"},
      {"sprite sprA\nsize 1 1\nframe\nsprite sprB mirror sprA\norigin 0 0\n",
       "hero.sprite:5: a mirrored sprite takes all but its mask and rate from sprA"},
      {"part p\n0\n\npart p\n1\n", "hero.sprite:4: the part p is already defined at hero.sprite:1"},
      {"sprite sprA\nsize 1 1\nframe\nsprite sprA\nsize 1 1\nframe\n",
       "hero.sprite:4: sprA is already defined at hero.sprite:1"},
      {"sprite sprA\nsize 1 1\nframe copy 0\n", "hero.sprite:3: there is no frame 0 above to copy"},
      {"sprite sprA\nsize 1 1\nmask circle\n", "hero.sprite:3: expected `mask box"},
      {"sprite sprA\nsize 1 1\nmask box 1 1 0 0\n", "hero.sprite:3: the mask's right and bottom"},
      {"sprite sprA\nsize 1 x\n", "hero.sprite:2: 'x' is not a whole number"},
      {"sprite sprA\nsize 1 1\nwobble 3\n", "hero.sprite:3: unknown command `wobble`"},
      {"size 1 1\n", "hero.sprite:1: `size` outside a sprite"},
      {"\nsprite spr-A\n", "hero.sprite:2: 'spr-A' is not a name"},
      {"sprite sprA\nsize 4 4\nshape ellipse 0 0 4 steel\n", "hero.sprite:3: unknown colour 's'"},
      {"sprite sprA\nsize 4 4\nshape polygon 0 0 4 4 0123\n", "hero.sprite:3: a polygon takes three corners or more"},
      {"sprite sprA\nsize 4 4\nshape rect 0 0 4 4 0123 outline\n", "hero.sprite:3: unknown colour 'o'"},
      {"sprite sprT\nsize 8 8\nframe\ntileset tilA sprT\nfill 0\n", "hero.sprite:4: a tile sheet's frames are 16 × 16"},
      {"sprite sprT\nsize 16 16\nframe\ntileset tilA sprT\nfill 0\ntop 1\n",
       "hero.sprite:6: the sheet sprT has frames 0 to 0"},
      {"sprite sprT\nsize 16 16\nframe\ntileset tilA sprT\nroof 0\n", "hero.sprite:5: unknown tile role `roof`"},
      {"sprite sprT\nsize 16 16\nframe\ntileset tilA sprT\ntop 0\n", "hero.sprite:4: the tile set tilA needs `fill`"},
  };
  for (const auto& [text, error] : cases) {
    // The cases use the same names again, so each needs an empty Output; otherwise a leftover sprA
    // could change the error.
    Output output;
    EXPECT_TRUE(failure_of(text, output).starts_with(error)) << text << "\ngave: " << failure_of(text, output);
  }
}

TEST(SpriteCompiler, ReadsThePaletteInOrderOfListing) {
  const assetc::Palette& palette = test_assets::palette();
  // Four greys and three reds make seven, and the transparent entry at index 0 makes eight.
  EXPECT_EQ(palette.count, 8);
  EXPECT_EQ(palette.data.colors[0], Color{0});
  EXPECT_EQ(palette.data.colors[7], Color{0xff0000});
  EXPECT_EQ(palette.index('b', {}), 6);
  EXPECT_EQ(palette.tones("red", {}), "abc");

  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"ramp a 0:000000\n\nramp b 0:ffffff\n", "palette.txt:3: '0' names two colours"},
      {"ramp a 0:00000g\n", "palette.txt:1: '0:00000g' is not c:RRGGBB"},
      {"ramp a .:000000\n", "palette.txt:1: '.' cannot name a colour"},
      {"shade a 0:000000\n", "palette.txt:1: expected `ramp NAME c:RRGGBB ...`"},
  };
  for (const auto& [text, error] : cases) {
    try {
      assetc::Palette::parse(assetc::Source::from_text("palette.txt", text));
      // Reached when parse() does not throw. Without it, a bad text that was accepted would pass
      // unnoticed.
      ADD_FAILURE() << text;
    } catch (const assetc::Error& failure) {
      // The whole message is compared here, not just its start.
      EXPECT_EQ(std::string(failure.what()), error);
    }
  }
}

TEST(SpriteCompiler, TileSetsNameTheirFrames) {
  Output output;
  ASSERT_EQ(failure_of("sprite sprT\nsize 16 16\nframe\nframe\nframe\nframe\n"
                       "tileset tilA sprT\nfill 0\ntop 1-3\ninner_top_left 2 0\n",
                       output),
            "");
  const TileSetData& tiles = *output.find<TileSetData>("tilA");
  EXPECT_EQ(tiles.sheet, Sprite("sprT"));
  // A range includes both ends, so 1-3 is three frames. The sheet above has frames 0 to 3, just
  // enough for it.
  EXPECT_EQ(tiles.frames[static_cast<int>(TileRole::top)], (std::vector<std::uint16_t>{1, 2, 3}));
  // A list keeps the order in which it was written and need not rise.
  EXPECT_EQ(tiles.frames[static_cast<int>(TileRole::inner_top_left)], (std::vector<std::uint16_t>{2, 0}));
  // A role that is not named stays empty in the compiled set, with no frame filled in for it.
  EXPECT_TRUE(tiles.frames[static_cast<int>(TileRole::bottom)].empty());
}

TEST(SpriteCompiler, PackedSpritesReadBackAsDrawn) {
  // The pack's copy of the manual's walker, read through its generated name.
  ASSERT_EQ(sprTestWalkR->frames, 4);
  const SpriteData& right = *sprTestWalkR;
  const SpriteData& left = *sprTestWalkL;
  // Has to stop the test on a difference, because the loop below reads the left sprite by the
  // right one's frame count.
  ASSERT_EQ(left.frames, right.frames);
  EXPECT_EQ(left.origin_x, right.width - right.origin_x);
  for (int f = 0; f < right.frames; ++f) {
    for (int y = 0; y < right.height; ++y) {
      for (int x = 0; x < right.width; ++x) {
        // Column x on the left must equal column width - 1 - x on the right, so the first column
        // is paired with the last.
        ASSERT_EQ(left.frame_pixels(f)[y * left.width + x],
                  right.frame_pixels(f)[y * right.width + right.width - 1 - x]);
      }
    }
  }
  EXPECT_EQ(sprTestUrn->masks.size(), 1u);
}

}  // namespace
