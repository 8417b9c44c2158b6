// The aspect modes: the table, the view of each mode in a room laid out for the safe area, the black bars, and the
// part of the view that the bars leave visible.
#include <gtest/gtest.h>

#include "assets/sprites/hero/hero.h"
#include "core/display/aspect.h"
#include "core/display_scene.h"
#include "core/globals.h"
#include "platform/runtime/program.h"

namespace {

struct ModeCase {
  double stored;  // under "video_aspect"
  int mode;
  int width;
  std::string label;
  Rect view;        // of a room 400 × 224
  double side_bar;  // GUI bars, left and right
  double end_bar;   // top and bottom
};

const std::vector<ModeCase> mode_cases{
    {0, 0, 498, "20:9", {-49, 0, 498, 224}, 49, 0},   {1, 1, 400, "16:9", {0, 0, 400, 224}, 0, 0},
    {2, 2, 299, "4:3", {0, -38, 400, 300}, 0, 28.37}, {3, 3, 336, "3:2", {0, -21.5, 400, 267}, 0, 18.04},
    {4, 4, 224, "1:1", {0, -88, 400, 400}, 0, 49.28}, {7, 4, 224, "1:1", {0, -88, 400, 400}, 0, 49.28},
    {-3, 0, 498, "20:9", {-49, 0, 498, 224}, 49, 0},  {2.9, 2, 299, "4:3", {0, -38, 400, 300}, 0, 28.37},
};

TEST(DisplayAspect, EachModeHoldsTheSafeAreaBehindItsBars) {
  for (const ModeCase& each : mode_cases) {
    SCOPED_TRACE(each.stored);
    DisplayScene scene(0);
    global.options["video_aspect"] = each.stored;
    aspect_option_init();
    EXPECT_EQ(global.video_aspect, each.mode);
    EXPECT_EQ(global.options["video_aspect"].number(), each.mode);
    EXPECT_EQ(aspect_get_width(), each.width);
    EXPECT_EQ(aspect_get_height(), 224);
    EXPECT_EQ(aspect_get_label(), each.label);

    scene.box(25, 14, 200, 176);
    scene.step();
    EXPECT_EQ(scene.world().view.rect(), each.view);
    const Surface& shown = scene.picture();
    ASSERT_EQ(shown.width, each.width);
    ASSERT_EQ(shown.height, 224);

    // The bars are black to the pixel, and the walls of the room, all four, lie wholly inside them.
    const int side = static_cast<int>(each.side_bar);
    const int end = static_cast<int>(each.end_bar);
    if (side > 0) {
      EXPECT_TRUE(all_black(shown, 0, 0, side - 1, 223));
      EXPECT_TRUE(all_black(shown, each.width - side, 0, each.width - 1, 223));
    }
    if (end > 0) {
      EXPECT_TRUE(all_black(shown, 0, 0, each.width - 1, end - 1));
      EXPECT_TRUE(all_black(shown, 0, 224 - end, each.width - 1, 223));
    }
    const int middle_x = each.width / 2;
    EXPECT_NE(rgb_at(shown, side + 1, 112), 0u) << "the left wall";
    EXPECT_NE(rgb_at(shown, each.width - side - 2, 112), 0u) << "the right wall";
    EXPECT_NE(rgb_at(shown, middle_x, end + 1), 0u) << "the ceiling";
    EXPECT_NE(rgb_at(shown, middle_x, 224 - end - 2), 0u) << "the floor";
    EXPECT_EQ(rgb_at(shown, middle_x, 60), 0u) << "the empty room between";
  }
}

TEST(DisplayAspect, WhatLiesOutsideTheSafeAreaIsHidden) {
  // Things beyond the room's edges would show in the wide and the tall modes; the bars hide them.
  for (const int mode : {0, 2, 4}) {
    SCOPED_TRACE(mode);
    DisplayScene scene(mode);
    scene.box(25, 14, 200, 176);
    for (const Vec place : {Vec{-24, 100}, Vec{430, 100}, Vec{200, -20}, Vec{200, 250}}) {
      scene.world().create<objDisplayProbe>(place.x, place.y)->sprite_index = sprTovinIdleR;
    }
    scene.step();
    const Surface& shown = scene.picture();
    const Rect view = scene.world().view.rect();
    const double to_picture = shown.width / view.width;
    // The picture's pixels that lie wholly outside the room's rectangle are black.
    const int left = static_cast<int>(std::floor((0 - view.x) * to_picture));
    const int right = static_cast<int>(std::ceil((400 - view.x) * to_picture));
    const int top = static_cast<int>(std::floor((0 - view.y) * to_picture));
    const int bottom = static_cast<int>(std::ceil((224 - view.y) * to_picture));
    EXPECT_TRUE(left <= 0 || all_black(shown, 0, 0, left - 1, 223));
    EXPECT_TRUE(right >= shown.width || all_black(shown, right, 0, shown.width - 1, 223));
    EXPECT_TRUE(top <= 0 || all_black(shown, 0, 0, shown.width - 1, top - 1));
    EXPECT_TRUE(bottom >= 224 || all_black(shown, 0, bottom, shown.width - 1, 223));
  }
}

TEST(DisplayAspect, TheViewDataIsWhatTheBarsLeaveVisible) {
  struct Case {
    int mode;
    int columns;
    int rows;
    Vec hero;
    Rect visible;
  };
  const std::vector<Case> cases{
      {0, 25, 14, {200, 176}, {0, 0, 400, 224}},   {2, 25, 14, {200, 176}, {0, 0, 400, 224}},
      {4, 25, 14, {200, 176}, {0, 0, 400, 224}},   {1, 25, 39, {200, 500}, {0, 388, 400, 224}},
      {2, 25, 39, {200, 500}, {0, 388, 400, 224}}, {4, 25, 39, {200, 600}, {0, 400, 400, 224}},
      {4, 75, 14, {600, 176}, {488, 0, 224, 224}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mode);
    DisplayScene scene(each.mode);
    scene.box(each.columns, each.rows, each.hero.x, each.hero.y);
    scene.step();
    GameObject& reader = *scene.world().create<objDisplayProbe>(0, 0);
    reader.scrViewData();
    EXPECT_EQ((Rect{reader.xview, reader.yview, reader.wview, reader.hview}), each.visible);
    EXPECT_EQ(reader.windowscale, 1);
  }
}

TEST(DisplayAspect, ATallRoomOfTheSafeWidthScrollsWithTheHeroAndHasNoBars) {
  DisplayScene scene(1);
  scene.box(25, 39, 200, 40);
  scene.step();
  EXPECT_EQ(scene.world().view.y, 0);
  scene.hero()->y = 500;
  scene.step();
  EXPECT_EQ(scene.world().view.y, 388);
  scene.hero()->y = 610;
  scene.step();
  EXPECT_EQ(scene.world().view.y, 400);
  // The walls reach the picture's edges.
  EXPECT_NE(rgb_at(scene.picture(), 0, 100), 0u);
  EXPECT_NE(rgb_at(scene.picture(), 399, 100), 0u);
  EXPECT_NE(rgb_at(scene.picture(), 200, 223), 0u);
}

TEST(DisplayAspect, AWideRoomIsFollowedWithAViewAsWideAsTheMode) {
  DisplayScene scene(4);
  scene.box(75, 14, 600, 176);
  scene.step();
  const View& view = scene.world().view;
  EXPECT_EQ(view.width, 224);
  EXPECT_EQ(view.height, 224);
  EXPECT_EQ(view.x, 600 - 112);
  EXPECT_EQ(view.y, 0);
  EXPECT_FALSE(aspect_is_safe_area_scene());
}

TEST(DisplayAspect, TheWindowIsThePictureTimesItsScale) {
  DisplayScene scene(3);
  // No stored scale, as at the first start: the window is the picture itself, as it will be once the options are saved.
  global.options.erase("windowscale");
  window_state.wanted_scale = 2;
  aspect_window_set_size();
  EXPECT_EQ(scene.game().screen().window_width, 336);
  EXPECT_EQ(window_state.wanted_scale, 1);
  global.options["windowscale"] = 3;
  aspect_window_set_size();
  EXPECT_EQ(scene.game().screen().window_width, 1008);
  EXPECT_EQ(scene.game().screen().window_height, 672);
}

TEST(DisplayAspect, ChangingTheModeTakesEffectAtOnceAndIsKept) {
  DisplayScene scene(0);
  scene.box(25, 14, 200, 176);
  aspect_set_index(2.5);
  EXPECT_EQ(global.options["video_aspect"].number(), 2);
  EXPECT_EQ(scene.game().game_surface().width, 299);
  EXPECT_EQ(scene.world().view.rect(), (Rect{0, -38, 400, 300}));
  scene.step();
  EXPECT_EQ(scene.picture().width, 299);
}

}  // namespace
