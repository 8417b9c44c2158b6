// The night behind wide rooms: when it is drawn, and which of its layers drift with the clock.
#include <gtest/gtest.h>

#include "core/display/night.h"
#include "core/display_scene.h"
#include "platform/base/clock.h"
#include "platform/graphics/canvas.h"

namespace {

// The inside of a room of plain walls, where only the night could show.
bool inside_is_black(DisplayScene& scene) {
  const Surface& shown = scene.picture();
  return all_black(shown, shown.width / 2 - 100, 40, shown.width / 2 + 100, 150);
}

TEST(DisplayNight, IsDrawnOnlyBehindAWideRoomOfAGameInProgress) {
  struct Case {
    bool playing;
    int columns;
    bool night;
  };
  for (const Case& each : std::vector<Case>{{true, 75, true}, {true, 25, false}, {false, 75, false}}) {
    SCOPED_TRACE(each.columns);
    DisplayScene scene(1, each.playing);
    scene.box(each.columns, 14, 200, 176);
    scene.step();
    EXPECT_EQ(night_scene_shown(), each.night);
    EXPECT_EQ(inside_is_black(scene), !each.night);
  }
}

// The backdrop alone, with the camera still and the hero at the centre of the view.
Surface backdrop_at(double seconds) {
  wall_clock.seconds = seconds;
  Surface drawn(400, 224, 0xff000000);
  canvas.set_target(drawn);
  canvas.begin_view(world().view.rect());
  draw_night_backdrop();
  canvas.end_view();
  wall_clock.seconds = 0;
  return drawn;
}

bool rows_equal(const Surface& a, const Surface& b, int first, int last) {
  for (int y = first; y <= last; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.at(x, y) != b.at(x, y)) return false;
    }
  }
  return true;
}

TEST(DisplayNight, DriftsWithTheClockWhileTheFarRuinsAndTheFenceStandStill) {
  DisplayScene scene(1);
  scene.box(75, 14, 600, 112);
  scene.step();
  ASSERT_EQ(scene.world().view.x, 400);
  const Surface early = backdrop_at(10);
  const Surface late = backdrop_at(47);
  EXPECT_FALSE(rows_equal(early, late, 10, 60)) << "moon and haze";
  EXPECT_FALSE(rows_equal(early, late, 165, 205)) << "fog banks";
  // Between the haze and the fog only the far ruins stand; below the fog, only the fence's feet.
  EXPECT_TRUE(rows_equal(early, late, 90, 130));
  EXPECT_TRUE(rows_equal(early, late, 210, 213));
  // They are there all the same, and move with the camera.
  scene.world().view.x += 50;
  const Surface moved = backdrop_at(10);
  EXPECT_FALSE(rows_equal(early, moved, 90, 130));
  EXPECT_FALSE(rows_equal(early, moved, 210, 213));
}

}  // namespace
