// The controls: the control flags from the verbs and the on-screen touch controls, and the input controller that keeps
// them, chooses between them and a gamepad, and answers F4 and the debug restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "core/display/aspect.h"
#include "core/globals.h"
#include "core/input_controller.h"
#include "core/vibration.h"
#include "dev/script.h"
#include "platform/base/log.h"
#include "platform/input/devices.h"
#include "platform/input/verbs.h"
#include "platform/runtime/program.h"

namespace {

// A game from power-on, with these gamepads plugged in, in the 16:9 mode where the notices have no black bars over
// the controls; and a reader of the controls that is no part of the world.
class TouchRun {
 public:
  explicit TouchRun(bool debug = false, const std::vector<int>& pads = {})
      : driver_(GameSettings{.debug = debug}, out_) {
    global = Globals{};
    input::stop_holding();
    for (const int slot : pads) input::pad_plugged(slot, "Arcade Pad", input::PadFamily::xbox_one);
    step();
    aspect_set_index(1);
    step();
  }
  ~TouchRun() {
    for (int slot = 0; slot < input::pad_slots; ++slot) input::pad_pulled(slot);
    input::focus_lost();
    step();
    window_state = {};
  }

  // One frame, with the probe reading its flags after the world's logic, as a handler would.
  void step(int frames = 1, const std::vector<int>& keys = {}) {
    for (int frame = 0; frame < frames; ++frame) {
      input::begin_frame();
      driver_.game().frame(keys);
      probe.scrControls();
      input::end_frame();
    }
  }
  input_controller_object& controller() { return *input_controller(); }
  TouchLayout layout() { return controller().touch_controls_get_layout(); }
  World& world() { return driver_.game().world(); }
  Game& game() { return driver_.game(); }
  void line(const std::string& text) { driver_.run_line(text); }
  void shot(const std::string& name) {
    if (const char* folder = std::getenv("GRAVEMOOR_SHOTS")) {
      driver_.run_line("shot " + std::string(folder) + "/" + name + " 3");
    }
  }

  GameObject probe;

 private:
  std::ostringstream out_;
  Driver driver_;
};

// A finger put down and lifted again, a frame each.
void touch(TouchRun& run, Vec at) {
  input::finger_down(1, at.x, at.y);
  run.step();
}
void lift(TouchRun& run, Vec at) {
  input::finger_up(1, at.x, at.y);
  run.step();
}

// A spot inside the map key, or the pause key.
Vec top_key(const TouchLayout& l, bool pause) {
  return pause ? Vec{l.pause.x + 5, l.pause.y + 5} : Vec{l.map.x + 5, l.map.y + 5};
}

std::uint32_t alpha_at(const Surface& surface, Vec at) {
  return surface.pixels[static_cast<int>(at.y) * surface.width + static_cast<int>(at.x)] >> 24;
}

// In the widest mode the controls stand as large and as far in as the safe area's side bars allow; in every
// narrower one they are smaller and nearer the edges, the row of buttons clear of the pad even in the square mode.
TEST(TouchLayout, StandsAtTheSameDistancesFromTheEdgesInEachAspectMode) {
  struct Case {
    int mode;
    double width;
  };
  for (const Case c : {Case{0, 498}, Case{1, 400}, Case{2, 299}, Case{3, 336}, Case{4, 224}}) {
    SCOPED_TRACE(c.width);
    TouchRun run;
    aspect_set_index(c.mode);
    run.step();
    const TouchLayout l = run.layout();
    EXPECT_EQ(l.W, c.width);
    EXPECT_EQ(l.H, 224);
    EXPECT_EQ(run.controller().touch_controls_last_w, c.width);
    const bool wide = c.mode == 0;
    const double in = wide ? 32 : 19.5;  // the A button's centre from the right and the bottom edges
    const double gap = wide ? 48.24 : 32.4;
    EXPECT_NEAR(l.a.x, c.width - in, 1e-9);
    EXPECT_NEAR(l.a.y, 224 - in, 1e-9);
    EXPECT_NEAR(l.b.x, c.width - in - gap, 1e-9);
    EXPECT_NEAR(l.x.y, 224 - in - gap, 1e-9);
    EXPECT_NEAR(l.r.y, 224 - in - gap * 0.55, 1e-9);
    EXPECT_NEAR(l.l.x, c.width - in - 3 * gap, 1e-9);
    EXPECT_NEAR(l.hit_radius, wide ? 42.48 : 31.86, 1e-9);
    EXPECT_EQ(l.dpad_area().x, wide ? 14 : 6);
    EXPECT_EQ(l.dpad_area().y, wide ? 106 : 153);
    EXPECT_EQ(l.dpad_area().width, wide ? 104 : 65);
    EXPECT_GT(l.l.x - l.button_size / 2, l.dpad_area().right());
    EXPECT_NEAR(l.map.x + l.start_width, c.width / 2 - 18, 1e-9);
    EXPECT_NEAR(l.pause.x, c.width / 2 + 18, 1e-9);
    EXPECT_NEAR(l.pause.y, wide ? 3.5 : 1.5, 1e-9);
    // The controls were built again for the new width: the A button jumps where it now stands.
    EXPECT_EQ(input::control_count(), 11);
    touch(run, l.a);
    EXPECT_TRUE(run.probe.kJump);
    EXPECT_TRUE(run.probe.kAccept);
    lift(run, l.a);
    EXPECT_TRUE(run.probe.kJumpRelease);
  }
  const TouchLayout wide = touch_layout_for(498, 224);
  EXPECT_NEAR(wide.y.x, 417.76, 1e-9);
  EXPECT_NEAR(wide.r.x, 369.52, 1e-9);
  EXPECT_NEAR(wide.l.x, 321.28, 1e-9);
  EXPECT_EQ(wide.dpad_centre.x, 66);
  EXPECT_EQ(wide.dpad_centre.y, 158);
}

TEST(TouchControls, AtStartWithoutAPadTouchModeIsEnteredWithTheDefaultTouchBindings) {
  TouchRun run;
  EXPECT_TRUE(run.controller().touch_controls_active);
  EXPECT_EQ(input::source(), input::Source::touch);
  EXPECT_EQ(input::profile(), input::Profile::touch);
  EXPECT_EQ(input::control_count(), 11);
  EXPECT_EQ(run.world().count(input_controller_object::info()), 1);
  // Gamepads are looked for again once a second.
  input::take_pad_enumeration_request();
  const int counted = run.controller().android_gamepad_enumerate_counter;
  run.step(59 - counted);
  EXPECT_FALSE(input::take_pad_enumeration_request());
  run.step();
  EXPECT_TRUE(input::take_pad_enumeration_request());
  EXPECT_EQ(run.controller().android_gamepad_enumerate_counter, 0);
  // A second controller made by hand goes at once.
  const LogCapture log;
  run.world().create<input_controller_object>(0, 0);
  EXPECT_TRUE(log.mentions("must not be created by hand"));
  EXPECT_EQ(run.world().count(input_controller_object::info()), 1);
}

TEST(TouchControls, TheDPadGivesOneDirectionAndADiagonalIsHorizontal) {
  struct Case {
    double dx, dy;
    bool GameObject::*held;
    bool GameObject::*tap;
  };
  const Case cases[] = {
      {30, 30, &GameObject::kRight, &GameObject::kRightTap}, {-30, -30, &GameObject::kLeft, &GameObject::kLeftTap},
      {-30, 30, &GameObject::kLeft, &GameObject::kLeftTap},  {10, -40, &GameObject::kUp, &GameObject::kUpTap},
      {-10, 40, &GameObject::kDown, &GameObject::kDownTap},  {52, 0, &GameObject::kRight, &GameObject::kRightTap},
      {0, -52, &GameObject::kUp, &GameObject::kUpTap},
  };
  TouchRun run;
  const TouchLayout l = run.layout();
  const double unit = l.dpad_size / 104;  // the cases are given for the widest mode's pad
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy));
    const Vec at{l.dpad_centre.x + c.dx * unit, l.dpad_centre.y + c.dy * unit};
    touch(run, at);
    EXPECT_TRUE(run.probe.*c.held);
    EXPECT_TRUE(run.probe.*c.tap);
    run.step();
    EXPECT_TRUE(run.probe.*c.held);
    EXPECT_FALSE(run.probe.*c.tap);
    lift(run, at);
    run.step();
    EXPECT_FALSE(run.probe.*c.held);
  }
  // Just off the pad's square, nothing.
  touch(run, {l.dpad.x + l.dpad_size + 1, l.dpad_centre.y});
  EXPECT_FALSE(run.probe.kRight || run.probe.kRightTap);
  lift(run, {l.dpad.x + l.dpad_size + 1, l.dpad_centre.y});
}

TEST(TouchControls, EachButtonSetsItsFlagsAndHoldingAttackKeepsItHeld) {
  TouchRun run;
  const TouchLayout l = run.layout();
  struct Case {
    Vec at;
    std::vector<bool GameObject::*> pressed, held;
  };
  const Case cases[] = {
      {l.b, {&GameObject::kSubweapon, &GameObject::kCancel}, {}},
      {l.x, {&GameObject::kAttack, &GameObject::kAttackHold}, {&GameObject::kAttackHold}},
      {l.y, {&GameObject::kSwap}, {}},
      {l.r, {&GameObject::kDash}, {&GameObject::kDash}},
      {l.l, {&GameObject::kAimLock}, {&GameObject::kAimLock}},
      {{l.pause.x + 2, l.pause.y + 2}, {&GameObject::kPause, &GameObject::kPauseHold}, {&GameObject::kPauseHold}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + " " + std::to_string(c.at.y));
    touch(run, c.at);
    for (bool GameObject::*flag : c.pressed) EXPECT_TRUE(run.probe.*flag);
    EXPECT_FALSE(run.probe.kJump);
    run.step(20);
    for (bool GameObject::*flag : c.held) EXPECT_TRUE(run.probe.*flag);
    EXPECT_FALSE(run.probe.kAttack);
    lift(run, c.at);
    run.step(30);
  }
  // The edge of a button's circle still counts.
  const Vec rim{l.x.x, l.x.y - l.hit_radius};
  touch(run, rim);
  EXPECT_TRUE(run.probe.kAttack);
  lift(run, rim);
}

// A touch of the map or pause key is reported in the call that sees it; the verb's own press that follows is dropped
// for the next 8 calls, by whichever objects make them.
TEST(TouchControls, AMapOrPauseTouchDropsTheVerbsPressForEightCalls) {
  for (const bool pause : {false, true}) {
    SCOPED_TRACE(pause ? "pause" : "map");
    TouchRun run;
    const Vec at = top_key(run.layout(), pause);
    GameObject reader;
    const auto flag = [&] { return pause ? reader.kPause : reader.kMap; };
    input::finger_down(1, at.x, at.y);
    input::begin_frame();
    reader.scrControls();
    EXPECT_TRUE(flag());
    input::end_frame();
    input::finger_up(1, at.x, at.y);
    // The verb pressed again in the next frame, as a virtual button a frame late or a key would.
    input::hold_exactly({});
    input::begin_frame();
    input::end_frame();
    input::hold_exactly({pause ? "pause" : "map"});
    input::begin_frame();
    std::vector<bool> seen;
    for (int call = 0; call < 10; ++call) {
      reader.scrControls();
      seen.push_back(flag());
    }
    input::end_frame();
    input::stop_holding();
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false, false, false, false, false, true, true}));
  }
}

TEST(TouchControls, KeyboardsThatCallThemselvesGamepadsKeepTheTouchControls) {
  struct Case {
    const char* description;
    bool touch;
  };
  for (const Case c : {Case{"qwerty2", true}, Case{"QWERTY2", true}, Case{"Phone Qwerty Pad", true},
                       Case{"Bluetooth KEYBOARD", true}, Case{"Arcade Pad", false}}) {
    SCOPED_TRACE(c.description);
    TouchRun run;
    input::pad_plugged(3, c.description, input::PadFamily::xbox_one);
    run.step();
    EXPECT_EQ(run.controller().touch_controls_active, c.touch);
    EXPECT_EQ(input::source(), c.touch ? input::Source::touch : input::Source::gamepad);
  }
}

TEST(TouchControls, APadTakesOverAtTheNextBeginStepAndItsLeavingRestoresTheDefaults) {
  TouchRun run;
  const TouchLayout l = run.layout();
  ASSERT_TRUE(input::import_bindings(R"({"touch": {"jump": []}})").ok);  // no touch binding, until the reset
  input::pad_plugged(1, "Arcade Pad", input::PadFamily::ps5);
  run.step();
  EXPECT_FALSE(run.controller().touch_controls_active);
  EXPECT_EQ(input::source(), input::Source::gamepad);
  EXPECT_EQ(input::source_pad(), 1);
  EXPECT_EQ(input::profile(), input::Profile::gamepad);
  // Touches now set no flags, and nothing is drawn over the picture.
  touch(run, l.a);
  EXPECT_FALSE(run.probe.kJump || run.probe.kAccept);
  EXPECT_EQ(alpha_at(run.game().gui_surface(), l.a), 0u);
  lift(run, l.a);
  input::pad_button(1, input::PadButton::face_west, true);
  run.step();
  EXPECT_TRUE(run.probe.kAttack);
  input::pad_button(1, input::PadButton::face_west, false);

  input::pad_pulled(1);
  run.step();
  EXPECT_TRUE(run.controller().touch_controls_active);
  EXPECT_EQ(input::source(), input::Source::touch);
  EXPECT_EQ(input::binding("jump", input::Profile::touch).kind, input::Binding::Kind::virtual_button);
  EXPECT_GT(alpha_at(run.game().gui_surface(), l.a), 0u);
}

// A pad already there at power-on, or one left when another is pulled out, is player 0's.
TEST(TouchControls, APadPresentAtStartIsPlayerZeros) {
  TouchRun run(false, {0, 2});
  EXPECT_FALSE(run.controller().touch_controls_active);
  EXPECT_EQ(input::source_pad(), 0);
  input::pad_pulled(0);
  run.step();
  EXPECT_EQ(input::source_pad(), 2);
}

TEST(TouchControls, TheBootObjectSwitchesToTouchWhenThePadGoesInTheFrame) {
  TouchRun run;
  input::pad_plugged(0, "Arcade Pad", input::PadFamily::xbox_one);
  run.step();
  ASSERT_FALSE(run.controller().touch_controls_active);
  input::pad_pulled(0);
  input_controller_boot_check();
  EXPECT_TRUE(run.controller().touch_controls_active);
  EXPECT_EQ(input::source(), input::Source::touch);
  EXPECT_EQ(input::profile(), input::Profile::touch);
}

// The keyboard and mouse work beside the touch controls; a key puts them away until a finger comes back, and a click
// on a shown control is that control alone.
TEST(TouchControls, KeysWorkBesideTouchAndPutTheControlsAwayUntilTheNextFinger) {
  TouchRun run;
  const TouchLayout l = run.layout();
  struct Seen {
    bool kJump, kAccept, kAttack, kPause;
  };
  const auto click = [&](Vec at) {
    input::mouse_moved(at.x, at.y);
    input::mouse_down(input::MouseButton::left);
    run.step();
    const Seen seen{run.probe.kJump, run.probe.kAccept, run.probe.kAttack, run.probe.kPause};
    input::mouse_up(input::MouseButton::left);
    run.step(2);
    return seen;
  };
  Seen seen = click(l.a);
  EXPECT_TRUE(seen.kJump);
  EXPECT_FALSE(seen.kAttack);
  seen = click({200, 100});
  EXPECT_TRUE(seen.kAttack);
  EXPECT_FALSE(seen.kJump);
  EXPECT_GT(alpha_at(run.game().gui_surface(), l.a), 0u);

  input::key_down(input::Key::space);
  run.step();
  EXPECT_TRUE(run.probe.kJump);
  input::key_up(input::Key::space);
  run.step();
  EXPECT_TRUE(run.controller().touch_controls_put_away);
  EXPECT_EQ(alpha_at(run.game().gui_surface(), l.a), 0u);
  seen = click(l.a);
  EXPECT_TRUE(seen.kAttack);
  EXPECT_FALSE(seen.kJump || seen.kAccept);
  seen = click({l.pause.x + 5, l.pause.y + 5});
  EXPECT_FALSE(seen.kPause);

  touch(run, l.x);
  EXPECT_FALSE(run.controller().touch_controls_put_away);
  EXPECT_TRUE(run.probe.kAttack);
  lift(run, l.x);
  EXPECT_GT(alpha_at(run.game().gui_surface(), l.a), 0u);
}

TEST(TouchControls, TheNoticesAreLeftByTouchingTheMapOrPauseKey) {
  for (const bool pause : {false, true}) {
    SCOPED_TRACE(pause ? "pause" : "map");
    TouchRun run;
    const Vec at = top_key(run.layout(), pause);
    for (const char* next : {"rmSeizure", "rmSplash"}) {
      touch(run, at);
      lift(run, at);
      run.step(30);
      EXPECT_EQ(run.world().room().name(), next);
    }
  }
}

TEST(InputController, F4TwiceReturnsToAWindow) {
  TouchRun run;
  const int f4 = static_cast<int>(input::Key::f4);
  run.step(1, {f4});
  EXPECT_TRUE(window_state.wanted_fullscreen);
  EXPECT_TRUE(global.options.at("fullscreen").truth());
  window_state.fullscreen = window_state.wanted_fullscreen;  // as the window does it
  run.step(1, {f4});
  EXPECT_FALSE(window_state.wanted_fullscreen);
  EXPECT_FALSE(global.options.at("fullscreen").truth());
}

TEST(InputController, ControlRRestartsTheRoomAndWithShiftLeadsToTheTitleOnlyInDebugMode) {
  struct Case {
    bool debug, shift;
    const char* room;
  };
  for (const Case c : {Case{false, false, "rmSeizure"}, Case{false, true, "rmSeizure"}, Case{true, false, "rmSeizure"},
                       Case{true, true, "rmInit"}}) {
    SCOPED_TRACE(std::to_string(c.debug) + " " + std::to_string(c.shift));
    TouchRun run(c.debug);
    run.world().go_to(Room::find("rmSeizure"));
    run.step(10);
    const int age = run.world().room_age();
    input::key_down(input::Key::left_control);
    if (c.shift) input::key_down(input::Key::left_shift);
    run.step(1, {static_cast<int>(input::Key::r)});
    EXPECT_EQ(run.world().room().name(), c.room);
    if (!c.shift) {
      EXPECT_EQ(run.world().room_age() < age, c.debug);
    }
  }
}

// Pictures of the controls over a game, in the widest and in the 4:3 mode, with up and left held on the pad and the
// attack button pressed by a second finger.
TEST(TouchControls, Pictures) {
  for (const int mode : {0, 2}) {
    TouchRun run;
    run.line("game normal");
    input::stop_holding();
    aspect_set_index(mode);
    run.step();
    const TouchLayout l = run.layout();
    input::finger_down(1, l.dpad_centre.x - 30, l.dpad_centre.y - 30);
    input::finger_down(2, l.x.x, l.x.y);
    run.step(2);
    EXPECT_TRUE(input::held("up") && input::held("left"));
    EXPECT_GT(alpha_at(run.game().gui_surface(), l.dpad_centre), 0u);
    run.shot(std::string("touch-controls-") + (mode == 0 ? "20x9" : "4x3") + ".png");
    input::finger_up(1, 0, 0);
    input::finger_up(2, 0, 0);
  }
}

}  // namespace

namespace {

// The game's rumble counts in frames and is asked of the pad only while the vibration option is on.
TEST(TouchControls, TheRumbleReachesThePadInFramesOnlyWithTheOptionOn) {
  TouchRun run(false, {0});
  input::take_vibration_requests();
  global.vibration = false;
  vibrate(0.5, 45);
  EXPECT_TRUE(input::take_vibration_requests().empty());
  global.vibration = true;
  vibrate(0.5, 45);
  const auto requests = input::take_vibration_requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_DOUBLE_EQ(requests[0].second.strength, 0.5);
  EXPECT_DOUBLE_EQ(requests[0].second.seconds, 0.75);
}

}  // namespace
