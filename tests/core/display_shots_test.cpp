// Pictures of the display: both kinds of room in all five modes, the shutters half way, and the television filter.
// Set GRAVEMOOR_SHOTS to a folder to keep them. Each is also checked: nothing of the room is cut off.
#include <gtest/gtest.h>

#include "assets/sprites/display/palettes.h"
#include "assets/sprites/hero/hero.h"
#include "core/display/aspect.h"
#include "core/display/palette_swap.h"
#include "core/display/shutters.h"
#include "core/display_scene.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/runtime/autotile.h"

namespace {

// Markers in the four corners of the safe area, just inside the walls.
void mark_the_corners(DisplayScene& scene) {
  for (const Vec corner : {Vec{28, 44}, Vec{372, 44}, Vec{28, 192}, Vec{372, 192}}) {
    scene.world().create<objDisplayProbe>(corner.x, corner.y)->sprite_index = sprTovinIdleR;
  }
}

int bright_pixels(const Surface& shown, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += rgb_at(shown, x, y) != 0;
  }
  return count;
}

TEST(DisplayShots, AOneScreenRoomShowsAllOfItselfInEveryMode) {
  for (int mode = 0; mode < aspect_count; ++mode) {
    SCOPED_TRACE(mode);
    DisplayScene scene(mode);
    scene.box(25, 14, 200, 192);
    mark_the_corners(scene);
    scene.step();
    scene.shot("one-screen-" + std::to_string(mode));
    // Each corner's marker is drawn whole: its picture in the quarter of the screen it stands in.
    const Surface& shown = scene.picture();
    const int half_x = shown.width / 2;
    for (const auto& [x1, y1] : {std::pair{0, 0}, std::pair{half_x, 0}, std::pair{0, 112}, std::pair{half_x, 112}}) {
      EXPECT_GT(bright_pixels(shown, x1, y1, x1 + half_x - 1, y1 + 111), 100);
    }
  }
}

TEST(DisplayShots, AWideRoomShowsTheNightBehindAndBeforeIt) {
  wall_clock.seconds = 42;
  for (int mode = 0; mode < aspect_count; ++mode) {
    SCOPED_TRACE(mode);
    DisplayScene scene(mode);
    scene.box(75, 14, 600, 192);
    scene.step();
    scene.shot("wide-" + std::to_string(mode));
    const Surface& shown = scene.picture();
    EXPECT_EQ(shown.width, aspect_get_width());
    // The sky is not the black of a cleared frame, from edge to edge: there are no bars.
    for (const int x : {0, shown.width / 2, shown.width - 1}) EXPECT_NE(rgb_at(shown, x, 8), 0u) << x;
  }
  wall_clock.seconds = 0;
}

// A hall three screens wide whose upper wall has fallen, so that the night shows above it.
RoomData open_hall() {
  RoomData hall;
  hall.columns = 75;
  hall.rows = 14;
  hall.walls.assign(75 * 14, 0);
  for (int column = 0; column < 75; ++column) {
    for (const int row : {12, 13}) hall.walls[row * 75 + column] = 1;
  }
  Layer tiles{"Tiles", 100};
  const TileSet stone = TileSet::find("tilStone");
  tiles.tile_sheet = stone->sheet;
  tiles.columns = 75;
  tiles.tiles = pick_tiles(*stone, 75, 14, hall.walls);
  Layer back{"back", 300};
  back.tile_sheet = Sprite("sprEntranceWall");
  back.columns = 75;
  back.tiles.assign(75 * 14, 0);
  for (int row = 7; row < 12; ++row) {
    for (int column = 0; column < 75; ++column) back.tiles[row * 75 + column] = (column / 9) % 3 == 1 ? 0 : 1;
  }
  hall.layers = {std::move(back), std::move(tiles)};
  return hall;
}

TEST(DisplayShots, TheNightAboveAFallenWall) {
  wall_clock.seconds = 42;
  for (const int mode : {0, 4}) {
    DisplayScene scene(mode);
    scene.enter(open_hall(), 560, 176);
    scene.step();
    scene.shot("open-hall-" + std::to_string(mode));
  }
  wall_clock.seconds = 0;
}

TEST(DisplayShots, TheShuttersHalfWay) {
  DisplayScene scene(0);
  scene.box(75, 14, 600, 192);
  scene.step(2);
  auto* closing = scene.world().create<objFadeOutShutter>(0, 0);
  closing->image_index = 8;
  scene.step();
  scene.shot("closing-half-way");
  for (Instance* shutter : scene.world().all(objFadeOutShutter::info())) scene.world().destroy(*shutter);
  scene.world().first<objFadeInShutter>()->image_index = 7;
  scene.step();
  scene.shot("opening-half-way");
}

TEST(DisplayShots, AClosingShutterOverTheLastFrameOfATallView) {
  DisplayScene scene(2);
  scene.box(25, 14, 200, 192);
  mark_the_corners(scene);
  scene.step();
  scene.world().create<objFadeOutShutter>(0, 0)->image_index = 5;
  scene.step();
  scene.shot("closing-4-3");
  // The picture lands where it was taken: the corner markers still stand inside the walls.
  const Surface& shown = scene.picture();
  EXPECT_TRUE(all_black(shown, 0, 0, 298, 27));
  EXPECT_NE(rgb_at(shown, 2, 112), 0u);
}

TEST(DisplayShots, TheTelevisionFilter) {
  for (const int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    DisplayScene scene(mode);
    global.crt = true;
    scene.box(mode == 0 ? 75 : 25, 14, 200, 192);
    mark_the_corners(scene);
    scene.step(2);
    scene.shot("television-" + std::to_string(mode), 1);
    EXPECT_EQ(scene.picture().width, aspect_get_width() * 3);
    global.crt = false;
  }
}

TEST(DisplayShots, TheHeroThroughEveryPalette) {
  DisplayScene scene(1);
  scene.box(25, 14, 200, 176);
  // Two rows of heroes in a dark room: the ten palettes of the first sprite, the eight of the second.
  auto& self = *scene.world().create<objDisplayProbe>(0, 0);
  self.sprite_index = sprTovinIdleR;
  scene.step();
  Surface& shown = scene.game().gui_surface();
  canvas.set_target(shown);
  for (int number = 0; number < 10; ++number) self.draw_palette_ext(palGlobal, number, 30 + number * 36, 80);
  for (int number = 0; number < 8; ++number) self.draw_palette_ext(palGlobalBright, number, 30 + number * 36, 150);
  scene.game().screen().compose();
  scene.shot("palettes", 3);
}

}  // namespace
