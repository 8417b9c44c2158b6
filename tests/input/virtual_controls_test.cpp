// On-screen controls pressed by fingers and by the mouse.
#include "platform/input/virtual_controls.h"

#include <gtest/gtest.h>

#include "core/default_bindings.h"
#include "platform/input/verbs.h"

namespace {

using namespace input;

class VirtualControls : public testing::Test {
 protected:
  // Control state belongs to the input library and outlives a test, so it is configured afresh
  // here and again in TearDown. The touch profile must be in use and the controls shown, or
  // fingers press nothing.
  void SetUp() override {
    configure_controls();
    use_touch(true);
    // The square's centre is 14 + 52 = 66 across and 106 + 52 = 158 down. The last two numbers are
    // distances from it on each axis: a direction lets go within 8.32 and presses beyond 24.
    pad = add_four_way({14, 106, 104, 104}, {"up", "down", "left", "right"}, 8.32, 24);
    jump = add_circle({466, 192}, 42.48, "jump");
    // The centres lie 48.24 apart with radii of 42.48, so the two circles overlap from y 149.52 to
    // 186.24. The tests touch outside that band, where just one button can answer.
    attack = add_circle({466, 143.76}, 42.48, "attack");
    map = add_rectangle({200, 3.5, 40, 20}, "map");
    set_all_controls_active(true);
  }
  void TearDown() override { configure_controls(); }

  // Device events come before begin_frame, which turns them into the state that the game callback
  // reads, so checks on pressed and released belong inside that callback.
  static void frame(const std::function<void()>& devices, const std::function<void()>& game = {}) {
    devices();
    begin_frame();
    if (game) game();
    end_frame();
  }

  ControlId pad = 0, jump = 0, attack = 0, map = 0;
};

TEST_F(VirtualControls, TwoFingersPressTwoButtons) {
  // Finger 7 is about 9 px from jump's centre and 56 from attack's; finger 9 is about 24 from
  // attack's and 72 from jump's.
  frame([] { finger_down(7, 470, 200), finger_down(9, 466, 120); },
        [&] {
          EXPECT_TRUE(pressed("jump") && pressed("attack"));
          EXPECT_TRUE(control_held(jump) && control_held(attack) && !control_held(map));
          EXPECT_EQ(last_used(), Profile::touch);
        });
  // Finger 9 sends nothing this frame, yet attack stays held: a finger counts as down until it is
  // lifted or moves off.
  frame([] { finger_up(7, 470, 200); }, [] { EXPECT_TRUE(released("jump") && held("attack")); });
  // The finger slides off its button.
  frame([] { finger_moved(9, 300, 120); }, [] { EXPECT_TRUE(released("attack")); });
  // A tap that begins and ends between two frames still presses.
  frame([] { finger_down(4, 220, 10), finger_up(4, 220, 10); }, [] { EXPECT_TRUE(pressed("map") && released("map")); });
}

TEST_F(VirtualControls, OnlyShownControlsOfTheTouchProfileCount) {
  set_control_active(jump, false);
  // Finger 1 is never lifted in this test, so the later press and release come from changes to the
  // control and the profile alone.
  frame([] { finger_down(1, 466, 192); }, [] { EXPECT_FALSE(held("jump")); });
  set_control_active(jump, true);
  select_profile(Profile::gamepad);
  frame([] {}, [] { EXPECT_FALSE(held("jump")); });
  select_profile(Profile::touch);
  frame([] {}, [] { EXPECT_TRUE(pressed("jump")); });
  remove_control(jump);
  frame([] {}, [] { EXPECT_TRUE(released("jump")); });
  EXPECT_EQ(control_count(), 3);
}

TEST_F(VirtualControls, FourWayPadThresholds) {
  // The centre is (66, 158).
  struct Step {
    double x, y;
    bool up, down, left, right;
  };
  // The order matters, since between the thresholds a direction keeps its earlier state: 12 px
  // right holds after 30, but 12 px left does not press after 5.
  const Step steps[] = {
      {66 + 30, 158, false, false, false, true},       // beyond the upper threshold
      {66 + 30, 158 - 30, true, false, false, true},   // diagonal
      {66 + 12, 158 - 12, true, false, false, true},   // back inside, but not within the lower threshold
      {66 + 5, 158 - 12, true, false, false, false},   // right lets go
      {66 + 5, 158 + 5, false, false, false, false},   // near the centre
      {66 - 12, 158 + 5, false, false, false, false},  // not far enough to press afresh
      {66 - 30, 158 + 5, false, false, true, false},
  };
  frame([&] { finger_down(3, steps[0].x, steps[0].y); });
  for (const Step& step : steps) {
    frame([&] { finger_moved(3, step.x, step.y); },
          [&] {
            EXPECT_EQ(held("up"), step.up) << step.x << "," << step.y;
            EXPECT_EQ(held("down"), step.down) << step.x << "," << step.y;
            EXPECT_EQ(held("left"), step.left) << step.x << "," << step.y;
            EXPECT_EQ(held("right"), step.right) << step.x << "," << step.y;
          });
  }
  // A finger outside the pad's square presses nothing, however far it lies.
  frame([] { finger_moved(3, 200, 158); }, [] { EXPECT_FALSE(held("right") || held("left")); });
}

TEST_F(VirtualControls, AClickOnAShownControlIsThatControlOnly) {
  frame([] { mouse_moved(466, 192), mouse_down(MouseButton::left); },
        [] { EXPECT_TRUE(pressed("jump") && !held("attack")); });
  frame([] { mouse_up(MouseButton::left); }, [] { EXPECT_TRUE(released("jump")); });
  // This point lies on no control, so the left button acts through its own binding, which is
  // attack.
  frame([] { mouse_moved(300, 100), mouse_down(MouseButton::left); },
        [] { EXPECT_TRUE(pressed("attack") && !held("jump")); });
  EXPECT_EQ(pointer().x, 300);
  // The new finger also misses every control, and the pointer follows it instead of the mouse.
  frame([] { mouse_up(MouseButton::left), finger_down(11, 50, 60); },
        [] {
          EXPECT_EQ(pointer().x, 50);
          EXPECT_TRUE(pointer().pressed);
        });
}

}  // namespace
