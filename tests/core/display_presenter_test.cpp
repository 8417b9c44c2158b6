// The frame's presenter, the world's freeze, and what must go on while the world is frozen: the GUI bars and the
// view of a room entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#ifdef __linux__
#include <sched.h>
#endif

#include "assets/sprites/hero/hero.h"
#include "core/display/camera.h"
#include "core/display/presenter.h"
#include "core/display_scene.h"
#include "core/globals.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/crt.h"
#include "support/test_assets.h"

namespace {

// With the filter off the picture equals the game surface pixel for pixel. With it on each side is
// three times as long, so 400 by 224 becomes 1200 by 672. The option is set between steps, and one
// step is enough to show it either way.
TEST(DisplayPresenter, TheFilterFollowsTheOptionFromTheNextFrame) {
  DisplayScene scene(1);
  scene.box(25, 14, 200, 176);
  scene.step();
  EXPECT_EQ(scene.picture().pixels, scene.game().game_surface().pixels) << "sharp pixels, as drawn";
  global.crt = true;
  scene.step();
  EXPECT_TRUE(scene.game().screen().filtered());
  EXPECT_EQ(scene.picture().width, 400 * 3);
  EXPECT_EQ(scene.picture().height, 224 * 3);
  global.crt = false;
  scene.step();
  EXPECT_EQ(scene.picture().pixels, scene.game().game_surface().pixels);
}

// deactivate() leaves its caller active, and exists() and all() pass over what is frozen.
TEST(DisplayPresenter, TheFreezeKeepsOnlyTheFreezerAndWhatMustRun) {
  DisplayScene scene(1);
  scene.box(25, 14, 200, 176);
  scene.step();
  auto* menu = scene.world().create<objDisplayProbe>(0, 0);
  menu->deactivate();
  EXPECT_TRUE(menu->active());
  EXPECT_TRUE(scene.world().exists(objCRTFilter::info()));
  EXPECT_FALSE(scene.world().exists(objCamera::info()));
  EXPECT_FALSE(scene.world().exists(objDisplayBoot::info()));
  EXPECT_FALSE(scene.world().exists(parPlayer::info()));
  EXPECT_EQ(scene.world().all().size(), 2u);
}

// A menu that draws its panel across the whole view, wider than the safe area.
class objDisplayWideMenu : public GameObject {
  DECLARE_TYPE(objDisplayWideMenu, GameObject)

 public:
  void on_draw() override {
    canvas.color = color::white;
    canvas.fill_rectangle(world().view.x, 100, world().view.rect().right(), 120);
  }
};
OBJECT_TYPE(objDisplayWideMenu);

// The boot object, whose draw events do the display's work, is itself frozen here, so the bars
// cannot depend on it being active. In mode 0 the view is 498 wide and the safe area 400, which
// leaves (498 - 400) / 2 = 49 black columns on each side.
TEST(DisplayPresenter, TheGuiBarsStayWhileAMenuHoldsTheWorldFrozen) {
  for (const int mode : {0, 4}) {
    SCOPED_TRACE(mode);
    DisplayScene scene(mode);
    scene.box(25, 14, 200, 176);
    auto* menu = scene.world().create<objDisplayWideMenu>(0, 0);
    menu->deactivate();
    scene.step();
    const Surface& shown = scene.picture();
    if (mode == 0) {
      EXPECT_TRUE(all_black(shown, 0, 0, 48, 223));
      EXPECT_TRUE(all_black(shown, 449, 0, 497, 223));
      // The first column past the left bar, in the middle of the panel's rows 100 to 120. White
      // here proves that the panel was drawn and that the bar is no wider than 49.
      EXPECT_EQ(rgb_at(shown, 49, 110), 0xffffffu);
    } else {
      EXPECT_TRUE(all_black(shown, 0, 0, 223, 48));
      EXPECT_TRUE(all_black(shown, 0, 175, 223, 223));
    }
  }
}

// Freezes the world and leaves for another room, as a menu that warps does.
class objDisplayWarper : public GameObject {
  DECLARE_TYPE(objDisplayWarper, GameObject)

 public:
  Room next;
  objDisplayWarper() { persistent = true; }
  void on_step() override {
    // An empty room means stay. The exchange below empties next again, so one assignment gives one
    // warp.
    if (!next) return;
    // Freezing comes before the room change, so the camera is already frozen when the new room is
    // entered.
    deactivate();
    world().go_to(std::exchange(next, Room{}));
  }
};
OBJECT_TYPE(objDisplayWarper);

TEST(DisplayPresenter, ARoomEnteredWithTheCameraFrozenStillGetsItsView) {
  struct Case {
    int mode;
    int columns;
    Vec hero;
    Rect view;
  };
  // In turn: the view centres on the hero, 900 - 200 = 700; a 400-wide room is centred in a
  // 498-wide view, (400 - 498) / 2 = -49; a 224-high room in a 300-high view, (224 - 300) / 2 =
  // -38; and a tall room follows the hero down, 500 - 112 = 388.
  const std::vector<Case> cases{
      {1, 75, {900, 176}, {700, 0, 400, 224}},
      {0, 25, {200, 176}, {-49, 0, 498, 224}},
      {2, 25, {200, 176}, {0, -38, 400, 300}},
      {1, 25, {200, 500}, {0, 388, 400, 224}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.columns);
    DisplayScene scene(each.mode);
    // From a room of the other kind, so that the view must change.
    scene.box(each.columns == 25 ? 75 : 25, 14, 300, 176);
    scene.step();
    auto* warper = scene.world().create<objDisplayWarper>(0, 0);
    // A hero below the first 224 pixels needs the tall room: 39 rows of 16 make 624.
    const int rows = each.hero.y > 224 ? 39 : 14;
    // Mode 1 occurs with both heights, so the name carries the rows as well.
    warper->next =
        test_room("rmDisplayWarpTo" + std::to_string(each.mode) + "x" + std::to_string(rows), each.columns, rows);
    scene.hero()->x = each.hero.x;
    scene.hero()->y = each.hero.y;
    scene.step();
    // Without this the view below could be the work of a running camera, and the test would prove
    // nothing.
    ASSERT_FALSE(scene.world().exists(objCamera::info()));
    EXPECT_EQ(scene.world().view.rect(), each.view);
  }
}

}  // namespace
