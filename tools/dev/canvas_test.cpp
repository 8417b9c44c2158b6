// The canvas's test card, to be looked at: every kind of drawing, text in every alignment, and the television
// filter; and the time a busy frame takes to draw.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "assetc/command.h"
#include "assetc/image.h"
#include "dev/canvas_fixtures.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/crt.h"

namespace {

namespace fx = canvas_fixtures;

constexpr int card_width = 498;
// The same number as the scanline count in game_filter, so a change to one concerns the other.
constexpr int card_height = 224;

// Reads through master_palette, so fx::mount() has to run before anything here asks for a colour.
// Letters count by position, and a letter the fixtures don't know gives the colour at index 0.
Color ramp(char letter) { return master_palette->colors[fx::index_of(letter)]; }

// The game's fonts once they exist, else the fixtures' own.
Font label_font() {
  const Font message = Font::find("fntMessage");
  return message ? message : fx::font;
}

// The canvas keeps its font and alignment between calls, so they are set each time. They also stay
// set afterwards: a section that opens with a label starts with left, top and the label font.
void label(Canvas& canvas, double x, double y, std::string_view text) {
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  canvas.font = label_font();
  canvas.rich_text_outline(x, y, color::black, ramp('h'), text);
}

// Works along the top strip of the card from left to right. Colour, blend mode and palette swap
// are canvas state, so whatever is switched on here is put back before the next section draws.
void draw_sprites(Canvas& canvas) {
  label(canvas, 4, 3, "SPRITES");
  // The hero as drawn, mirrored, doubled and turned, each with its origin marked.
  const double feet = 52;
  // With the feet at 52, the 32-pixel hero reaches up to 20 and the one at 1.5 times the size, 48
  // pixels high, up to 4, still on the card.
  const struct {
    double x;
    Look look;
  } heroes[] = {{16, {}},
                {46, {.scale_x = -1}},
                {84, {.scale_x = 1.5, .scale_y = 1.5}},
                {120, {.angle = 30}},
                {150, {.tint = Color{0xff8080}}},
                {176, {.alpha = 0.5}}};
  for (const auto& hero : heroes) {
    canvas.sprite(fx::hero, 0, hero.x, feet, hero.look);
    canvas.color = Color{0x00ff00};
    // Drawn after the sprite, so that the green mark lies over it and shows which point scaling
    // and turning hold still.
    canvas.pixel(hero.x, feet);
  }
  // The lopsided flag, turned by quarters and mirrored both ways.
  const Look flags[] = {
      {}, {.scale_x = -1}, {.scale_y = -1}, {.angle = 90}, {.angle = 45}, {.scale_x = 3, .scale_y = 3}};
  // The count must match flags. Frames alternate with i, so both flag pictures appear among the
  // six looks.
  for (int i = 0; i < 6; ++i) {
    const double x = 200 + i * 14, y = 24;
    canvas.sprite(fx::flag, i % 2, x, y, flags[i]);
    canvas.color = Color{0x00ff00};
    canvas.pixel(x, y);
  }
  // The heart through its palettes, tinted, and in the three blend modes.
  canvas.sprite(fx::heart, 0, 206, 46);
  // Palette 0 is the heart as drawn, already shown at x 206; palettes 1 and 2 follow at 218 and
  // 230.
  for (int palette = 1; palette <= 2; ++palette) {
    canvas.set_palette_swap(fx::flashes, palette);
    canvas.sprite(fx::heart, 0, 206 + palette * 12, 46);
  }
  // The swap stays in force until cleared; without this the tinted heart below would be drawn in
  // the blue palette.
  canvas.clear_palette_swap();
  canvas.sprite(fx::heart, 0, 242, 46, {.tint = Color{0x80ff80}});
  canvas.sprite(fx::candle, 0, 262, 58);
  canvas.sprite(fx::candle, 1, 274, 58);
  // A ground of middling colours, since adding to black or subtracting from it would show little
  // of the blend modes.
  canvas.fill_rectangle(282, 36, 330, 58, Corners::vertical(ramp('C'), ramp('E')));
  canvas.blend = Blend::add;
  canvas.sprite(fx::bat, 0, 296, 47);
  canvas.blend = Blend::subtract;
  canvas.sprite(fx::heart, 0, 322, 47);
  // Later sections expect normal blending and don't set it before their first drawing.
  canvas.blend = Blend::normal;
}

void draw_tiles_and_surfaces(Canvas& canvas) {
  label(canvas, 340, 3, "TILES, PARTS, SURFACES");
  // The tiled-area rule: from x 8 to 40 shows half a tile, a whole one and nine columns.
  canvas.color = ramp('0');
  canvas.fill_rectangle(340, 14, 396, 34);
  // The pattern starts at x 340 and the area runs from 348 to 380 with both ends included: 8
  // columns of the first tile, 16 of the second and 9 of the third, 33 in all. Rows 16 to 31 are
  // likewise one full tile.
  canvas.sprite_tiled_area(fx::floor_tile, 0, 340, 16, 348, 16, 380, 31);
  canvas.color = Color{0x00ff00};
  // Marks the first and the last column of the area, one row above it, so that a column too many
  // or too few is easy to see.
  canvas.pixel(348, 15), canvas.pixel(380, 15);
  canvas.sprite_part(fx::hero, 0, 4, 0, 14, 12, 400, 16);
  // A surface drawn into, then laid down at half alpha and at double size, and a picture taken of the card.
  Surface spot(20, 12, 0);
  // Until the pop, drawing goes to spot in its own coordinates. The heart at (10, 6) covers x 6 to
  // 14 and y 2 to 9, inside the 20 × 12 surface. The pop has to come before spot is laid on the
  // card.
  canvas.push_target(spot);
  canvas.fill_ellipse(0, 0, 20, 12, ramp('h'), ramp('e'));
  canvas.sprite(fx::heart, 0, 10, 6);
  canvas.pop_target();
  canvas.surface(spot, 420, 16);
  canvas.surface(spot, 444, 16, {.alpha = 0.5});
  canvas.surface(spot, 420, 30, {.scale_x = 2, .scale_y = 2});
  // Copies what the card holds at this moment, so draw_sprites must have run for the first hero to
  // be in the picture.
  const Picture taken = canvas.take_picture(16, 16, 30, 40);
  canvas.picture(taken, 466, 14, {.scale_x = 0.75, .scale_y = 0.75});
}

void draw_shapes(Canvas& canvas) {
  label(canvas, 4, 62, "SHAPES");
  canvas.fill_rectangle(4, 72, 44, 100, {Color{0xff0000}, Color{0x00ff00}, Color{0x0000ff}, Color{0xffffff}});
  canvas.fill_rectangle(48, 72, 64, 100, Corners::vertical(Color{0x080812}, ramp('C')));
  canvas.fill_circle(84, 86, 13, Color{0xc4bcaa}, Color{0x433a4e});
  canvas.fill_ellipse(100, 76, 140, 96, Color{0x34121c}, Color{0x120d1f});
  canvas.fill_triangle({146, 100}, {162, 72}, {178, 100}, Color{0xff0000}, Color{0x00ff00}, Color{0x0000ff});
  canvas.color = ramp('6');
  canvas.outline_rectangle(182, 72, 206, 100);
  canvas.outline_circle(222, 86, 13);
  canvas.outline_ellipse(238, 76, 270, 96);
  for (int width = 1; width <= 4; ++width) {
    canvas.line({274.0 + width * 8, 100}, {282.0 + width * 8, 72}, width, ramp('g'), ramp('a'));
  }
  for (int x = 0; x < 16; ++x) {
    // Red climbs by 16 a pixel while green and blue stay put: x 0 gives 0x0040ff and x 15 gives
    // 0xf040ff. The pixels alternate between rows 86 and 87, so each can be told from its
    // neighbour.
    canvas.color = Color{static_cast<std::uint32_t>(x * 16) << 16 | 0x40ff};
    canvas.pixel(316 + x, 86 + (x % 2));
  }
  // Alpha and the blend modes over a ramp of grey.
  canvas.fill_rectangle(336, 72, 494, 100, {Color{0x000000}, Color{0xffffff}, Color{0xffffff}, Color{0x000000}});
  const Blend modes[] = {Blend::normal, Blend::add, Blend::subtract};
  // One disc for each mode, centred at x 360, 412 and 464. Alpha goes back to 1 inside the loop
  // and the blend mode after it, so neither leaks into the text section.
  for (int i = 0; i < 3; ++i) {
    canvas.blend = modes[i];
    canvas.alpha = 0.6;
    canvas.color = Color{0xff4020};
    canvas.fill_circle(360 + i * 52, 86, 12);
    canvas.alpha = 1;
  }
  canvas.blend = Blend::normal;
}

void draw_text_grid(Canvas& canvas) {
  label(canvas, 4, 104, "TEXT");
  canvas.font = label_font();
  const HAlign across[] = {HAlign::left, HAlign::center, HAlign::right};
  const VAlign down[] = {VAlign::top, VAlign::middle, VAlign::bottom};
  const char* names[] = {"Left", "Centre", "Right"};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The anchors are at x 30, 86 and 142 and y 124, 152 and 180. A cross is drawn through each
      // one first, so the text on top can be judged against the point it was aligned to. The
      // lowest cross ends at 192, where the floor begins.
      const double x = 30 + column * 56, y = 124 + row * 28;
      canvas.color = ramp('3');
      canvas.fill_rectangle(x - 24, y, x + 24, y + 1);
      canvas.fill_rectangle(x, y - 12, x + 1, y + 12);
      canvas.halign = across[column];
      canvas.valign = down[row];
      canvas.color = ramp('7');
      // Two lines, because middle and bottom alignment have to place the whole block and not just
      // its first line.
      canvas.text(x, y, std::string(names[column]) + "\nline 2");
    }
  }
  // The loop ends with right and bottom alignment, which would throw the texts below out of their
  // places.
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  canvas.color = ramp('4');
  // The box is 122 wide and the text starts 2 inside it, so a wrap width of 118 leaves 2 at the
  // right as well: 178 + 118 = 296.
  canvas.outline_rectangle(176, 112, 298, 170);
  canvas.color = ramp('7');
  canvas.text(178, 114, "Wrapped at 118 pixels: the hunter walks the long hall, whip in hand, and the candles gutter.",
              {.wrap_width = 118, .line_spacing = 9});
  // The game's other two fonts, as the HUD and the rising texts use them.
  const struct {
    const char* name;
    const char* sample;
  } others[] = {{"fntHUD", "5/15  $ 120"}, {"fntCritical", "CRITICAL! 27"}};
  for (int i = 0; i < 2; ++i) {
    const Font other = Font::find(others[i].name);
    // A font that isn't there is passed over, and the other keeps its own line, since y depends on
    // i.
    if (!other) continue;
    canvas.font = other;
    canvas.rich_text_outline(180, 146 + i * 12, color::black, i == 0 ? color::white : ramp('h'), others[i].sample);
  }
  canvas.font = label_font();
  // A single bracket opens an inline sprite, as in the next text, so a bracket meant to be read is
  // written twice.
  canvas.rich_text_outline(306, 114, color::black, ramp('g'), "[[ START ]\nQUIT");
  canvas.rich_text_outline(306, 136, color::black, color::white,
                           "Press [sprCanvasButton,0] to jump,\n[sprCanvasButton,1] to strike. [[Mouse L]");
  // The three escaped bytes are the UTF-8 form of the diamond, U+2666, which the fixtures' font
  // has a glyph for.
  canvas.rich_text_outline(306, 160, Color{0x0074ed}, color::white, "01:05:09   \xE2\x99\xA6  $ 120");
}

void draw_floor(Canvas& canvas) {
  // The far corner is included in the area, hence the - 1. Rows 192 to 223 make 32, two full rows
  // of tiles.
  canvas.sprite_tiled_area(fx::floor_tile, 0, 0, 192, 0, 192, card_width - 1, card_height - 1);
  // The hero's origin is just under his soles, so y 192 stands him on the first floor row.
  canvas.sprite(fx::hero, 0, 420, 192);
  canvas.sprite(fx::bat, 0, 470, 160, {.scale_x = -1});
  canvas.sprite(fx::candle, 0, 380, 170);
}

// The card, or with `view` the part of it that a view shows, shrunk to fit when the view is the larger.
Surface test_card(int width = card_width, Rect view = {0, 0, card_width, card_height}) {
  Surface card(width, card_height);
  Canvas canvas(card);
  canvas.begin_view(view);
  canvas.clear(ramp('1'));
  canvas.sprite_tiled(fx::wall_tile, 0, 0, 0, 0.35);
  draw_sprites(canvas);
  draw_tiles_and_surfaces(canvas);
  draw_shapes(canvas);
  draw_text_grid(canvas);
  draw_floor(canvas);
  canvas.end_view();
  return card;
}

// The filter with the settings the game uses.
CrtSettings game_filter() {
  CrtSettings settings;
  settings.enabled = true;
  settings.noise = {.on = true, .magnitude = -0.2};
  settings.composite = {.on = true, .distortion = 0.25, .artefact = 0.07, .fringing = 0.4, .bleeding = 0.5};
  settings.television = {.on = true, .brightness = 0, .contrast = 0.05, .saturation = 0.85, .sharpness = 0.25};
  settings.aberration = {.on = true, .magnitude = 0.12};
  // As many lines as the card has rows, one scanline to each.
  settings.scanlines = {.on = true, .lines = 224, .magnitude = 1};
  return settings;
}

// Writes one tall picture: the card enlarged without the filter, the filtered card, then the
// narrow view, each below the last. The fixtures are mounted first because the colours and sprites
// of the card are looked up while it is drawn.
int canvas_test(const Command::Arguments& arguments) {
  fx::mount();
  const Surface card = test_card();
  Presenter presenter;
  presenter.crt = game_filter();
  const Surface& filtered = presenter.present(card);
  // Below the card and its filtered picture, the 4:3 mode: a 400 × 300 view shrunk onto a 299 × 224 surface.
  const Surface narrow = test_card(299, {0, -38, 400, 300});
  const int scale = presenter.scale;
  // Two enlarged cards' worth of rows, for the plain and the narrow one, plus the filtered picture
  // at its own size. A further picture pasted below would need its rows added here, since paste
  // doesn't check the height.
  assetc::Image image(card.width * scale, card.height * scale * 2 + filtered.height);
  // Enlarges by whole numbers: dividing x and y by enlarge repeats each source pixel as a square
  // block. Columns beyond the image's width are cut off, and the mask keeps just the 24 colour
  // bits.
  const auto paste = [&](const Surface& from, int top, int enlarge) {
    for (int y = 0; y < from.height * enlarge; ++y) {
      for (int x = 0; x < std::min(from.width * enlarge, image.width); ++x) {
        image.pixels[(top + y) * image.width + x] = from.at(x / enlarge, y / enlarge) & 0xffffff;
      }
    }
  };
  paste(card, 0, scale);
  paste(filtered, card.height * scale, 1);
  paste(narrow, card.height * scale + filtered.height, scale);
  image.save_png(arguments[0]);
  return 0;
}

// A frame as busy as a crowded room: the night behind, two layers of tiles, sixty figures, the fog in front and the
// HUD.
void draw_busy_frame(Canvas& canvas, int frame) {
  {
    // The view slides right by half a pixel a frame, so odd frames test drawing at fractional
    // positions. Shapes placed from vx travel with the view, while the tiles stay where they are
    // in the room and scroll past.
    canvas.begin_view({frame * 0.5, 0, card_width, card_height});
    const double vx = frame * 0.5, t = frame / 60.0;
    canvas.clear(color::black);
    canvas.fill_rectangle(vx, 0, vx + card_width, card_height, Corners::vertical(Color{0x080812}, Color{0x120d1f}));
    canvas.alpha = 0.55;
    canvas.fill_circle(vx + 400, 37, 24, Color{0xc4bcaa}, Color{0x433a4e});
    canvas.alpha = 0.16;
    for (int c = -1; c <= 3; ++c)
      canvas.fill_ellipse(vx + c * 120, 34, vx + c * 120 + 168, 60, Color{0x34121c}, Color{0x120d1f});
    canvas.alpha = 0.42;
    // Starts at -2, which puts shapes wholly to the left of the view, so the time also includes
    // what the canvas spends on things that don't show.
    for (int i = -2; i <= 7; ++i) {
      const double x = vx + i * 60;
      canvas.fill_rectangle(x, 80, x + 34, 130, Corners::vertical(Color{0x181926}, color::black));
      canvas.fill_triangle({x - 4, 80}, {x + 17, 56}, {x + 38, 80});
    }
    canvas.alpha = 0.2;
    for (int m = -2; m <= 6; ++m)
      canvas.fill_ellipse(vx + m * 70, 170, vx + m * 70 + 190, 200, Color{0x69607b}, Color{0x120d1f});
    canvas.alpha = 0.3;
    for (int n = -2; n <= 11; ++n) canvas.line({vx + n * 40, 214}, {vx + n * 40 + 22, 178}, 2);
    canvas.alpha = 1;
    // Fifteen rows of 16 make 240 and cover the height of 224: eleven of wall, then four of floor.
    // The tiles have no blank cells, so they paint over the backdrop and those pixels are drawn
    // more than once.
    for (int row = 0; row < 15; ++row) {
      for (int column = 0; column < 33; ++column) {
        canvas.sprite(row < 11 ? fx::wall_tile : fx::floor_tile, 0, column * 16, row * 16);
      }
    }
    for (int column = 0; column < 33; ++column) canvas.sprite(fx::floor_tile, 0, column * 16, 96);
    for (int i = 0; i < 60; ++i) {
      const Sprite figure = i % 3 == 0 ? fx::hero : i % 3 == 1 ? fx::bat : fx::candle;
      // Multiplying and taking the remainder scatters the figures the same way in every run, which
      // keeps timings comparable. Figure 14 is at 518 % 498 = 20 across and 40 + 742 % 170 = 102
      // down. The picture number moves on by one every five frames.
      canvas.sprite(figure, frame * 0.2, vx + (i * 37) % card_width, 40 + (i * 53) % 170,
                    {.scale_x = i % 2 ? -1.0 : 1.0});
    }
    canvas.alpha = 0.13;
    for (int f = -2; f <= 7; ++f)
      canvas.fill_ellipse(vx + f * 64, 200, vx + f * 64 + 170, 224, Color{0x5e5670}, color::black);
    // Swings between 0.15 and 0.55 as t advances, counting 60 frames to the second.
    canvas.alpha = 0.35 + 0.2 * std::sin(t);
    for (int e = 0; e < 5; ++e) canvas.fill_circle(vx + e * 117, 52 + e * 31, 1.4, Color{0x963228}, color::black);
    canvas.alpha = 1;
    // Ends before the HUD texts, so that they keep their place on the screen while the room
    // scrolls. Their font is the one canvas_time set.
    canvas.end_view();
    canvas.rich_text_outline(44, 19, color::black, color::white, "5/15");
    canvas.rich_text_outline(34, 27, color::black, color::white, "$ 120");
    canvas.rich_text_outline(249, 16, Color{0x0074ed}, color::white, "01:05:09");
  }
}

// The fastest and the median time of a frame, in milliseconds: other work on the machine only ever adds to them.
template <class Work>
std::string frame_times(int frames, Work work) {
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    // The steady clock can't be set back or forward during a run, so a difference is real elapsed
    // time.
    const auto start = std::chrono::steady_clock::now();
    work(frame);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return std::to_string(times.front()) + " ms fastest, " + std::to_string(times[frames / 2]) + " ms median";
}

int canvas_time(const Command::Arguments&) {
  fx::mount();
  Surface game(card_width, card_height);
  Canvas canvas(game);
  // Set once for all the frames, because draw_busy_frame writes its HUD without choosing a font.
  canvas.font = label_font();
  std::cout << "busy frame: " << frame_times(300, [&](int frame) { draw_busy_frame(canvas, frame); }) << '\n';
  Presenter presenter;
  presenter.crt = game_filter();
  // The surface still holds the last busy frame, so the filter is timed on a full picture and not
  // on an empty one. It gets the same settings as the test card.
  std::cout << "television filter: " << frame_times(60, [&](int) { presenter.present(game); }) << '\n';
  return 0;
}

// The two numbers before the function ask for exactly one argument, which is why canvas_test can
// read arguments[0] without checking.
const Command test_card_command{Tool::workshop,
                                "canvas-test",
                                "FILE.png",
                                "the renderer's test card, plain and through the television filter",
                                1,
                                1,
                                canvas_test};
const Command time_command{Tool::workshop, "canvas-time", "", "how long a busy frame and the filter take to draw", 0, 0,
                           canvas_time};

}  // namespace
