// The camera: it jumps to the hero for the first 60 frames in a room and while a room opens, and glides after.
#include <gtest/gtest.h>

#include "core/display/shutters.h"
#include "core/display_scene.h"

namespace {

// Where the view stands one frame after the hero is put at x.
double view_after_moving_hero(DisplayScene& scene, double x) {
  scene.hero()->x = x;
  scene.step();
  return scene.world().view.x;
}

TEST(DisplayCamera, JumpsAfterARoomStartsAndGlidesAfterSixtyFrames) {
  DisplayScene scene(1);
  scene.box(100, 14, 600, 176);
  EXPECT_EQ(scene.world().view.x, 400);
  EXPECT_EQ(view_after_moving_hero(scene, 1200), 1000);  // frame 2
  scene.step(56);                                        // frame 58
  EXPECT_EQ(view_after_moving_hero(scene, 600), 400);    // frame 59: still jumping
  EXPECT_EQ(view_after_moving_hero(scene, 1200), 408);   // frame 60: the alarm rings, and the 8-pixel glide begins
  EXPECT_EQ(view_after_moving_hero(scene, 1200), 416);
}

TEST(DisplayCamera, JumpsWhileARoomOpensAndFiveFramesAfter) {
  DisplayScene scene(1);
  scene.box(100, 14, 600, 176);
  scene.step(70);
  auto* opening = scene.world().create<objFadeInShutter>(0, 0);
  EXPECT_EQ(view_after_moving_hero(scene, 1200), 1000);
  scene.world().destroy(*opening);
  double view = 1000;
  // The alarm rings in the fifth frame, before the camera follows.
  for (int frame = 1; frame <= 4; ++frame) {
    view = view_after_moving_hero(scene, frame % 2 ? 600 : 1200);
    EXPECT_EQ(view, frame % 2 ? 400 : 1000) << frame;
  }
  EXPECT_EQ(view_after_moving_hero(scene, 600), view - 8);
}

}  // namespace
