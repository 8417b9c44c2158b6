/*
 * Draws onto small surfaces in memory and compares the pixels with values worked out separately
 * from the sprites' own palette indices. A test usually reads an index with index_at, turns it
 * into a colour with shown, and expects the backdrop wherever the index is 0; mixed colours are
 * checked against over. Colour, alpha, blend, palette swap, view and target are state of the
 * Canvas and hold for later calls, so table-driven tests take a fresh Surface and Canvas for each
 * case. Pixels are 0xAARRGGBB throughout.
 */
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "dev/canvas_fixtures.h"

namespace {

namespace fx = canvas_fixtures;

// Opaque, with three different channels, so that a mix-up of red, green and blue changes the
// result.
constexpr std::uint32_t backdrop = 0xff102030;

// Index 0 is the see-through one and gives 0, alpha included; any other index gives its palette
// colour, fully opaque.
std::uint32_t shown(int index) { return index == 0 ? 0 : 0xff000000 | master_palette->colors[index].rgb; }

// Pixels lie row by row. The frame is handed on as it is, so callers pass one that is already
// wrapped.
int index_at(Sprite sprite, int frame, int column, int row) {
  return sprite->frame_pixels(frame)[row * sprite->width + column];
}

// The reference for laying a colour over an opaque pixel at an alpha of 0 to 255.
std::uint32_t over(std::uint32_t under, std::uint32_t rgb, int alpha) {
  // The pixel underneath is opaque, so the result is too, whatever the alpha.
  std::uint32_t out = 0xff000000;
  for (const int shift : {16, 8, 0}) {
    const int s = rgb >> shift & 0xff, d = under >> shift & 0xff;
    // Rounds to nearest in each channel. White at 128 over 0x40: (255 * 128 + 64 * 127) / 255 =
    // 159.87, so 160 or 0xa0.
    out |= static_cast<std::uint32_t>(std::lround((s * alpha + d * (255 - alpha)) / 255.0)) << shift;
  }
  return out;
}

// Tells how many pixels were touched only if the colour drawn differs from `value`.
int count_not(const Surface& surface, std::uint32_t value) {
  return static_cast<int>(std::count_if(surface.pixels.begin(), surface.pixels.end(),
                                        [value](std::uint32_t pixel) { return pixel != value; }));
}

class CanvasTest : public testing::Test {
 protected:
  // The fixture's members are built before SetUp runs, so the surface and canvas below exist
  // before the sprites are mounted.
  void SetUp() override { fx::mount(); }

  // Must stay declared before the canvas: members are built in this order, and the canvas is built
  // on the surface.
  Surface surface{40, 30, backdrop};
  Canvas canvas{surface};
};

// Where pixel (column, row) of the 6 × 5 flag lands when it is drawn at (10, 10).
struct Mapping {
  const char* name;
  Look look;
  // Gives the target pixels that one flag pixel covers: a single one for turns and mirrors,
  // several when it is scaled up.
  std::function<std::vector<std::pair<int, int>>(int, int)> lands;
};

TEST_F(CanvasTest, SpritesMirrorScaleAndTurnAboutTheirOrigin) {
  const Mapping mappings[] = {
      {"as drawn",
       {},
       [](int c, int r) {
         return std::vector<std::pair<int, int>>{{10 + c, 10 + r}};
       }},
      {"mirrored",
       {.scale_x = -1},
       [](int c, int r) {
         // Pixel c spans c to c + 1 from the origin; mirrored about x = 10 it spans 9 - c to 10 -
         // c. Column 0 therefore lands on 9, and nothing is drawn on 10.
         return std::vector<std::pair<int, int>>{{9 - c, 10 + r}};
       }},
      {"flipped",
       {.scale_y = -1},
       [](int c, int r) {
         return std::vector<std::pair<int, int>>{{10 + c, 9 - r}};
       }},
      {"both",
       {.scale_x = -1, .scale_y = -1},
       [](int c, int r) {
         return std::vector<std::pair<int, int>>{{9 - c, 9 - r}};
       }},
      {"doubled",
       {.scale_x = 2, .scale_y = 2},
       [](int c, int r) {
         return std::vector<std::pair<int, int>>{
             {10 + 2 * c, 10 + 2 * r}, {11 + 2 * c, 10 + 2 * r}, {10 + 2 * c, 11 + 2 * r}, {11 + 2 * c, 11 + 2 * r}};
       }},
      {"wide mirrored",
       {.scale_x = -3},
       [](int c, int r) {
         // Column c spans 3c to 3c + 3 before mirroring, hence 7 - 3c to 10 - 3c after it: three
         // pixels, the last of them 9 - 3c.
         return std::vector<std::pair<int, int>>{{7 - 3 * c, 10 + r}, {8 - 3 * c, 10 + r}, {9 - 3 * c, 10 + r}};
       }},
      {"quarter turn",
       {.angle = 90},
       [](int c, int r) {
         // A positive angle turns counter-clockwise on the screen: the flag's rightward direction
         // points up and its downward one points right.
         return std::vector<std::pair<int, int>>{{10 + r, 9 - c}};
       }},
      {"half turn",
       {.angle = 180},
       [](int c, int r) {
         return std::vector<std::pair<int, int>>{{9 - c, 9 - r}};
       }},
      {"three quarters",
       {.angle = -90},
       [](int c, int r) {
         return std::vector<std::pair<int, int>>{{9 - r, 10 + c}};
       }},
      {"full turn",
       {.angle = 360},
       [](int c, int r) {
         return std::vector<std::pair<int, int>>{{10 + c, 10 + r}};
       }},
  };
  for (const Mapping& mapping : mappings) {
    Surface drawn(40, 30, backdrop);
    Canvas on(drawn);
    on.sprite(fx::flag, 1, 10, 10, mapping.look);
    Surface expected(40, 30, backdrop);
    for (int r = 0; r < fx::flag->height; ++r) {
      for (int c = 0; c < fx::flag->width; ++c) {
        const int index = index_at(fx::flag, 1, c, r);
        for (const auto& [x, y] : mapping.lands(c, r)) {
          // Index 0 leaves the backdrop. In the wide mirrored case column 3 covers x -2, -1 and 0,
          // of which only 0 is on the surface.
          if (index && x >= 0) expected.at(x, y) = shown(index);  // the cut-off part of the wide one too
        }
      }
    }
    // The whole surface is compared, so stray pixels outside the flag fail as well. ASSERT stops
    // at the first wrong one instead of reporting up to 1200.
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(drawn.at(x, y), expected.at(x, y)) << mapping.name << " at " << x << ' ' << y;
    }
  }
}

TEST_F(CanvasTest, SpritesTakeTheirPlaceFromTheOriginAndFramesWrap) {
  // The candle's origin is at its foot (5, 15); frame 3 of two is frame 1.
  canvas.sprite(fx::candle, 3, 20.4, 20.5);
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 10; ++c) {
      const int index = index_at(fx::candle, 1, c, r);
      // 20.4 - 5 = 15.4 begins at column 15, and 20.5 - 15 = 5.5 at row 6: an exact half goes to
      // the higher row.
      EXPECT_EQ(surface.at(15 + c, 6 + r), index ? shown(index) : backdrop) << c << ' ' << r;
    }
  }
}

TEST_F(CanvasTest, TintMultipliesAndAlphaMixes) {
  canvas.sprite(fx::heart, 0, 4, 4, {.tint = Color{0x808080}});
  canvas.sprite(fx::heart, 0, 24, 4, {.alpha = 0.5});
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int index = index_at(fx::heart, 0, c, r);
      // See-through pixels are passed over here; the mirroring test above covers them.
      if (!index) continue;
      const std::uint32_t own = master_palette->colors[index].rgb;
      std::uint32_t half = 0xff000000;
      for (const int shift : {16, 8, 0})
        half |= static_cast<std::uint32_t>(pixel::times(own >> shift & 0xff, 128)) << shift;
      // The heart's origin is (4, 4), so drawing at (4, 4) puts its corner at (0, 0), and drawing
      // at x 24 puts it at column 20.
      EXPECT_EQ(surface.at(c, r), half);
      // An alpha of 0.5 is 127.5 of 255 and counts as 128.
      EXPECT_EQ(surface.at(20 + c, r), over(backdrop, own, 128));
    }
  }
}

TEST_F(CanvasTest, BlendModes) {
  // Add and subtract work channel by channel and stop at the ends: 0xc0 + 0x80 gives 0xff, and
  // 0x40 - 0x80 gives 0. Alpha scales the colour first, so 0x80 at 0.5 adds 0x40.
  const struct {
    Blend mode;
    double alpha;
    std::uint32_t under;
    std::uint32_t colour;
    std::uint32_t expected;
  } cases[] = {
      {Blend::normal, 1, 0xff404040, 0x208040, 0xff208040},
      {Blend::normal, 0, 0xff404040, 0x208040, 0xff404040},
      {Blend::normal, 0.5, 0xff404040, 0xffffff, over(0xff404040, 0xffffff, 128)},
      {Blend::normal, 0.25, 0xff0000ff, 0xff0000, over(0xff0000ff, 0xff0000, 64)},
      // Over a see-through surface the colour stays whole and the alpha is what was laid.
      {Blend::normal, 0.5, 0x00000000, 0xff0000, 0x80ff0000},
      {Blend::add, 1, 0xff404040, 0x208040, 0xff60c080},
      {Blend::add, 1, 0xffc0c0c0, 0x808080, 0xffffffff},
      {Blend::add, 0.5, 0xff404040, 0x808080, 0xff808080},
      {Blend::subtract, 1, 0xff404040, 0x208040, 0xff200000},
  };
  for (const auto& test : cases) {
    Surface one(1, 1, test.under);
    Canvas on(one);
    // Mode, alpha and colour are read from the canvas when it draws, so they are set before the
    // fill.
    on.blend = test.mode;
    on.alpha = test.alpha;
    on.color = Color{test.colour};
    on.fill_rectangle(0, 0, 1, 1);
    EXPECT_EQ(one.at(0, 0), test.expected) << std::hex << test.under << " under " << test.colour;
  }
}

TEST_F(CanvasTest, ShapesCoverThePixelsWhoseCentresLieInside) {
  const struct {
    const char* name;
    std::function<void(Canvas&)> draw;
    // A pixel counts when its centre is inside. From 0.4 to 2.6 the centres 0.5, 1.5 and 2.5 are,
    // which makes 3.
    int pixels;
  } cases[] = {
      {"the safe area", [](Canvas& c) { c.fill_rectangle(0, 0, 400, 224); }, 400 * 224},
      {"a rectangle between pixels", [](Canvas& c) { c.fill_rectangle(0.4, 10, 2.6, 11); }, 3},
      {"corners given backwards", [](Canvas& c) { c.fill_rectangle(10, 5, 0, 0); }, 50},
      {"an outline", [](Canvas& c) { c.outline_rectangle(10, 10, 20, 15); }, 2 * 10 + 2 * 3},
      {"a right triangle",
       [](Canvas& c) {
         // Rows of 7, 6, down to 1 make 28. The eight centres exactly on the slanted edge are left
         // out; with them it would be 36.
         c.fill_triangle({0, 0}, {8, 0}, {0, 8});
       },
       28},
      {"a line two thick",
       [](Canvas& c) {
         // Two thick about y = 5 covers y 4 to 6, two rows of ten.
         c.line({0, 5}, {10, 5}, 2);
       },
       20},
      {"a circle", [](Canvas& c) { c.fill_circle(100, 100, 10); }, 316},
      {"an ellipse", [](Canvas& c) { c.fill_ellipse(0, 0, 8, 4); }, 6 + 8 + 8 + 6},
      {"a single pixel", [](Canvas& c) { c.pixel(3.2, 4.6); }, 1},
  };
  for (const auto& test : cases) {
    // Wider than the 400 of the first case, so that the surface's right edge does not cut the fill
    // to size.
    Surface wide(498, 224, 0xff000000);
    Canvas on(wide);
    on.color = color::white;
    test.draw(on);
    EXPECT_EQ(count_not(wide, 0xff000000), test.pixels) << test.name;
  }
}

TEST_F(CanvasTest, GradientsShadeBetweenCornersAndFromTheCentre) {
  Surface strip(4, 2, 0xff000000);
  Canvas on(strip);
  // The corner colours go clockwise from the top left. Red and blue then grow only to the right
  // and green only downward, which lets each channel be checked by itself.
  on.fill_rectangle(0, 0, 4, 2, {Color{0x000000}, Color{0xff00ff}, Color{0xffffff}, Color{0x00ff00}});
  // Pixel centres lie an eighth, three eighths... of the way across and a quarter and three quarters down.
  for (int x = 0; x < 4; ++x) {
    const double across = (x + 0.5) / 4;
    for (int y = 0; y < 2; ++y) {
      const double down = (y + 0.5) / 2;
      const auto near = [&](int got, double want) { EXPECT_NEAR(got, want, 1.0) << x << ' ' << y; };
      near(strip.at(x, y) >> 16 & 0xff, 255 * across);
      near(strip.at(x, y) >> 8 & 0xff, 255 * down);
      near(strip.at(x, y) & 0xff, 255 * across);
    }
  }
  Surface round(21, 21, 0xff000000);
  Canvas ball(round);
  ball.fill_circle(10.5, 10.5, 10, Color{0xffffff}, Color{0x000000});
  EXPECT_GE(round.at(10, 10) & 0xff, 240u);
  // This pixel's centre is 9 of 10 from the middle, so about a tenth of the white is left: some
  // 25.
  EXPECT_LE(round.at(10, 1) & 0xff, 40u);
  Surface corner(8, 8, 0xff000000);
  Canvas tri(corner);
  tri.fill_triangle({0, 0}, {8, 0}, {0, 8}, Color{0xff0000}, Color{0x00ff00}, Color{0x0000ff});
  // The centre (0.5, 0.5) keeps 7/8 of the first corner's red, about 223; the bounds leave room
  // for rounding.
  EXPECT_GE(corner.at(0, 0) >> 16 & 0xff, 200u);
  EXPECT_GE(corner.at(6, 0) >> 8 & 0xff, 160u);
  EXPECT_GE(corner.at(0, 6) & 0xff, 160u);
}

TEST_F(CanvasTest, TiledAreaCutsTheEdgeTiles) {
  // A 16-pixel tile from x 8 to 40: its right half at 8, a whole tile at 16, its first nine columns at 32.
  Surface strip(64, 16, backdrop);
  Canvas on(strip);
  // The last two numbers are inclusive: 8 to 40 is 33 columns, and 0 to 15 all 16 rows.
  on.sprite_tiled_area(fx::floor_tile, 0, 0, 0, 8, 0, 40, 15);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool inside = x >= 8 && x <= 40;
      EXPECT_EQ(strip.at(x, y), inside ? shown(index_at(fx::floor_tile, 0, x % 16, y)) : backdrop) << x << ' ' << y;
    }
  }
  // Left of the grid's origin the remainder keeps its sign, and the grid still runs through it.
  Surface left(16, 4, backdrop);
  Canvas offset(left);
  offset.sprite_tiled_area(fx::floor_tile, 0, 3, 0, 0, 0, 15, 3);
  // With the grid starting at x 3, column 0 is at -3 in it, which is column 13 of the tile to the
  // left.
  EXPECT_EQ(left.at(0, 0), shown(index_at(fx::floor_tile, 0, 13, 0)));
  EXPECT_EQ(left.at(3, 2), shown(index_at(fx::floor_tile, 0, 0, 2)));
}

TEST_F(CanvasTest, PartsAndWholeTargetTiling) {
  // Takes the 10 × 6 pixels from (4, 2) of the frame and puts their top left corner at (1, 1).
  canvas.sprite_part(fx::hero, 0, 4, 2, 10, 6, 1, 1);
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 10; ++c) {
      const int index = index_at(fx::hero, 0, 4 + c, 2 + r);
      EXPECT_EQ(surface.at(1 + c, 1 + r), index ? shown(index) : backdrop);
    }
  }
  canvas.begin_view({100, 50, 40, 30});
  canvas.sprite_tiled(fx::floor_tile, 0, 105, 53);
  canvas.end_view();
  for (const auto& [x, y] : {std::pair{0, 0}, {5, 3}, {39, 29}, {21, 19}}) {
    // Surface (0, 0) is room (100, 50), 5 left of and 3 above the grid's start: tile column 11 and
    // row 13.
    EXPECT_EQ(surface.at(x, y), shown(index_at(fx::floor_tile, 0, (x + 11) % 16, (y + 13) % 16))) << x << ' ' << y;
  }
}

TEST_F(CanvasTest, PaletteSwapTakesTheColumnOfThePalette) {
  // Column 0 of the palettes holds the heart's reds and its highlight; column 1 turns them white, column 2 blue.
  const SpriteData& palettes = *fx::flashes;
  // The reference for a swap: finds the index in column 0 and takes the entry of that row in
  // column `number`. An index that is not listed stays as it is, and number 0 changes nothing.
  const auto swapped = [&](int index, int number) {
    for (int row = 0; row < palettes.height; ++row) {
      // The + 0 makes the pixel an int, since both returns of a lambda without a stated type must
      // agree.
      if (palettes.frame_pixels(0)[row * palettes.width] == index)
        return palettes.frame_pixels(0)[row * palettes.width + number] + 0;
    }
    return index;
  };
  for (const int number : {0, 1, 2}) {
    for (const double mirror : {1.0, -1.0}) {
      Surface drawn(20, 10, backdrop);
      Canvas on(drawn);
      on.set_palette_swap(fx::flashes, number);
      on.sprite(fx::heart, 0, 10, 5, {.scale_x = mirror});
      for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 9; ++c) {
          const int index = index_at(fx::heart, 0, c, r);
          // With the origin at column 4, the heart drawn at 10 starts at 6; mirrored, its column 0
          // lands on 13 and column 8 on 5.
          const int x = mirror > 0 ? 6 + c : 13 - c;
          EXPECT_EQ(drawn.at(x, 1 + r), index ? shown(swapped(index, number)) : backdrop) << number << ' ' << mirror;
        }
      }
    }
  }
  // A surface's colours swap the same way, and clearing the swap brings the sprite's own colours back.
  Surface red(2, 1, shown(fx::index_of('c')));
  // The second pixel has a colour that the palettes do not list, and is expected to come through
  // unchanged.
  red.at(1, 0) = shown(fx::index_of('q'));
  canvas.set_palette_swap(fx::flashes, 2);
  canvas.surface(red, 0, 0);
  EXPECT_EQ(surface.at(0, 0), shown(swapped(fx::index_of('c'), 2)));
  EXPECT_EQ(surface.at(1, 0), shown(fx::index_of('q')));
  // The palettes may be a surface too: there the colours themselves are matched.
  Surface columns(2, 1, shown(fx::index_of('c')));
  columns.at(1, 0) = 0xff00ff00;
  // Replaces the sprite palettes set before; it applies to the surface and the sprite alike until
  // it is cleared.
  canvas.set_palette_swap(columns, 1);
  canvas.surface(red, 0, 1);
  canvas.sprite(fx::heart, 0, 10, 10);
  EXPECT_EQ(surface.at(0, 1), 0xff00ff00);
  EXPECT_EQ(surface.at(1, 1), shown(fx::index_of('q')));
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 9; ++c) {
      const int index = index_at(fx::heart, 0, c, r);
      if (index == fx::index_of('c')) {
        EXPECT_EQ(surface.at(6 + c, 6 + r), 0xff00ff00);
      }
    }
  }
  canvas.clear_palette_swap();
  canvas.sprite(fx::heart, 0, 30, 20);
  EXPECT_EQ(surface.at(27, 18), shown(index_at(fx::heart, 0, 1, 2)));
}

TEST_F(CanvasTest, ViewsOffsetRoomDrawingAndLargerViewsShrinkWithFiltering) {
  canvas.begin_view({100, 40, 40, 30});
  canvas.color = color::white;
  canvas.pixel(105, 60);
  canvas.end_view();
  canvas.pixel(1, 2);
  EXPECT_EQ(surface.at(5, 20), 0xffffffff);
  EXPECT_EQ(surface.at(1, 2), 0xffffffff);
  // Exactly two pixels: neither call drew at the other's coordinates as well.
  EXPECT_EQ(count_not(surface, backdrop), 2);

  // A 400 × 300 view on a 4:3 surface: flat colour stays flat, and a one-pixel line is greyed, not dropped.
  Surface game(299, 224, 0xff000000);
  Canvas shrinking(game);
  shrinking.begin_view({0, -38, 400, 300});
  shrinking.clear(Color{0x336699});
  shrinking.color = color::white;
  // Twelve strips side by side make one white band from 200 to 212, about 149.5 to 158.5 after
  // shrinking. Column 153 is well inside, so a seam between strips would show there.
  for (int x = 0; x < 12; ++x) shrinking.fill_rectangle(200 + x * 1, -38, 201 + x * 1, 262);
  shrinking.color = color::black;
  shrinking.fill_rectangle(300, -38, 301, 262);
  shrinking.end_view();
  EXPECT_EQ(game.at(10, 100), 0xff336699);
  EXPECT_EQ(game.at(153, 100), 0xffffffff);
  // 300 * 299 / 400 is 224.25, so the line may darken column 224 or 225; the darker of the two is
  // judged.
  const int line_x = static_cast<int>(300 * 299 / 400.0);
  const int darkest = std::min(game.at(line_x, 100) & 0xff, game.at(line_x + 1, 100) & 0xff);
  EXPECT_LT(darkest, 0x99 - 40);
  EXPECT_GT(darkest, 0);
}

TEST_F(CanvasTest, SurfacesAndPictures) {
  Surface spot(4, 2, 0);
  // From here to pop_target the canvas draws on the spot and not on the fixture's surface.
  canvas.push_target(spot);
  canvas.color = Color{0xff0000};
  canvas.pixel(1, 1);
  canvas.pop_target();
  EXPECT_EQ(spot.at(1, 1), 0xffff0000);
  EXPECT_EQ(count_not(spot, 0), 1);

  canvas.surface(spot, 10, 10, {.scale_x = 2, .scale_y = 2});
  for (const auto& [x, y] : {std::pair{12, 12}, {13, 12}, {12, 13}, {13, 13}}) EXPECT_EQ(surface.at(x, y), 0xffff0000);
  // The spot's other seven pixels are see-through and must leave the backdrop alone.
  EXPECT_EQ(count_not(surface, backdrop), 4);
  canvas.surface_part(spot, 1, 1, 1, 1, 0, 0, {.alpha = 0.5});
  EXPECT_EQ(surface.at(0, 0), over(backdrop, 0xff0000, 128));

  const Picture taken = canvas.take_picture(10, 10, 6, 6);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken.width(), 6);
  Surface copy(6, 6, 0xff000000);
  Canvas again(copy);
  again.picture(taken, 0, 0);
  // Picture pixel (2, 3) was surface pixel (12, 13), one of the four red ones.
  EXPECT_EQ(copy.at(2, 3), 0xffff0000);
  EXPECT_EQ(copy.at(0, 0), backdrop);
  EXPECT_FALSE(Picture());
}

}  // namespace
