// Changes between rooms: the closing shutter across a room change, the loading blackout of a door, and a picture of
// the last frame drawn back where it was taken.
#include <gtest/gtest.h>

#include "assets/sprites/hero/hero.h"
#include "core/display/aspect.h"
#include "core/display/shutters.h"
#include "core/display_scene.h"
#include "support/test_assets.h"

namespace {

// Leaves for a room behind a closing shutter when told to, as a screen does at its End Step.
class objDisplayLeaver : public GameObject {
  DECLARE_TYPE(objDisplayLeaver, GameObject)

 public:
  Room next;
  void on_end_step() override {
    if (!next) return;
    world().create<objFadeOutShutter>(x, y);
    world().go_to(std::exchange(next, Room{}));
  }
};
OBJECT_TYPE(objDisplayLeaver);

// A room of one screen with walls round it and a probe inside.
Room walled_room(const std::string& name, int columns) {
  std::vector<std::string> walls(14, "#" + std::string(columns - 2, '.') + "#");
  walls.front() = walls.back() = std::string(columns, '#');
  return test_room(name, columns, 14, {{.type = "objDisplayProbe", .x = 100, .y = 100}}, walls);
}

int probe_steps(DisplayScene& scene) {
  for (Instance* probe : scene.world().all_frozen_or_not(objDisplayProbe::info())) {
    return static_cast<objDisplayProbe*>(probe)->steps;
  }
  return -1;
}

TEST(DisplayTransitions, AClosingShutterHoldsTheNextRoomFrozenUntilItHasClosed) {
  DisplayScene scene(1);
  scene.box(25, 14, 200, 176);
  auto* leaver = scene.world().create<objDisplayLeaver>(0, 0);
  leaver->next = walled_room("rmDisplayNext", 25);
  scene.step();
  ASSERT_EQ(scene.world().room().name(), "rmDisplayNext");
  ASSERT_TRUE(scene.world().exists(objFadeOutShutter::info()));
  // Its sixteen pictures play at one a frame; the new room stands still meanwhile, behind the old room's picture.
  scene.step(15);
  EXPECT_EQ(probe_steps(scene), 0);
  EXPECT_TRUE(scene.world().exists(objFadeOutShutter::info()));
  scene.step();
  EXPECT_FALSE(scene.world().exists(objFadeOutShutter::info()));
  EXPECT_TRUE(scene.world().exists(objFadeInShutter::info()));
  EXPECT_EQ(probe_steps(scene), 1) << "the world runs from the Step of the frame in which it closed";
}

TEST(DisplayTransitions, ADoorShowsTenFramesOfBlackoutWithTheWorldFrozen) {
  DisplayScene scene(1);
  scene.box(25, 14, 200, 176);
  scene.world().enter(walled_room("rmDisplayBeyondTheDoor", 25));
  scene.world().create<objBlackoutLoad>(0, 0);  // as the hero's Room Start makes it
  for (int frame = 1; frame <= 9; ++frame) {
    scene.step();
    EXPECT_EQ(probe_steps(scene), 0) << frame;
    EXPECT_EQ(rgb_at(scene.picture(), 4, 4), 0x07060du) << frame;  // the blackout over the wall
  }
  scene.step();  // the tenth frame thaws the world in its alarms
  EXPECT_EQ(probe_steps(scene), 1);
  EXPECT_NE(rgb_at(scene.picture(), 4, 4), 0x07060du);
  EXPECT_FALSE(scene.world().exists(objBlackoutLoad::info()));
  EXPECT_FALSE(scene.world().exists(objFadeInShutter::info()));
}

TEST(DisplayTransitions, TheBlackoutTakesOverFromAClosingShutterAndItsOpeningPlaysAfter) {
  DisplayScene scene(1);
  scene.box(25, 14, 200, 176);
  scene.world().create<objFadeOutShutter>(0, 0);
  scene.step(3);
  scene.world().enter(walled_room("rmDisplayRespawn", 25));
  scene.world().create<objBlackoutLoad>(0, 0);
  EXPECT_FALSE(scene.world().exists(objFadeOutShutter::info()));
  scene.step(9);
  EXPECT_EQ(scene.world().all_frozen_or_not(objFadeInShutter::info()).size(), 1u);
  EXPECT_FALSE(scene.world().exists(objFadeInShutter::info())) << "frozen under the blackout";
  scene.step();
  ASSERT_TRUE(scene.world().exists(objFadeInShutter::info()));
  scene.step(16);
  EXPECT_FALSE(scene.world().exists(objFadeInShutter::info()));
}

// Draws a picture of the last frame over everything, as a menu does behind its panel.
class objDisplayPictureDrawer : public GameObject {
  DECLARE_TYPE(objDisplayPictureDrawer, GameObject)

 public:
  Picture taken;
  objDisplayPictureDrawer() { depth = -1e9; }
  void on_draw() override { aspect_draw_screen_sprite(taken); }
};
OBJECT_TYPE(objDisplayPictureDrawer);

TEST(DisplayTransitions, APictureOfTheLastFrameIsDrawnBackWhereItWasTaken) {
  // Where the view is the surface's size the picture lands pixel for pixel; where a taller view is shrunk onto the
  // surface, it lands in place, softened by the shrinking.
  const std::vector<std::pair<int, double>> modes{{0, 0}, {1, 0}, {2, 1.5}, {3, 1.5}, {4, 1.5}};
  for (const auto& [mode, softening] : modes) {
    SCOPED_TRACE(mode);
    DisplayScene scene(mode);
    scene.box(25, 14, 200, 192);
    for (const Vec place : {Vec{40, 60}, Vec{360, 60}, Vec{200, 120}}) {
      scene.world().create<objDisplayProbe>(place.x, place.y)->sprite_index = sprTovinIdleR;
    }
    scene.step();
    const Surface before = scene.game().game_surface();
    auto* drawer = scene.world().create<objDisplayPictureDrawer>(0, 0);
    drawer->taken = aspect_screen_sprite_from_surface();
    drawer->deactivate();  // the world behind it is not drawn
    scene.step();
    const Surface& after = scene.game().game_surface();
    ASSERT_EQ(after.width, before.width);
    double difference = 0;
    for (std::size_t pixel = 0; pixel < before.pixels.size(); ++pixel) {
      for (const int shift : {0, 8, 16}) {
        difference += std::abs(int(before.pixels[pixel] >> shift & 0xff) - int(after.pixels[pixel] >> shift & 0xff));
      }
    }
    const double mean = difference / (before.pixels.size() * 3.0);
    EXPECT_LE(mean, softening);
    EXPECT_TRUE(softening > 0 || after.pixels == before.pixels);
  }
}

}  // namespace
