// Verbs over the game's default bindings: profiles, edges, sources, scans, swaps, stored bindings and icons.
#include "platform/input/verbs.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/default_bindings.h"
#include "platform/graphics/sprite.h"

namespace {

using namespace input;

// Drives the input layer through free functions that share one state for the process, so tests
// start and end by configuring the controls afresh. Device events such as key_down or pad_axis are
// fed in first, begin_frame turns them into held verbs and edges, the checks run where the game
// would look, and end_frame closes the frame. The tests build on that cycle to cover profiles and
// pads, scanning for a new binding, swapping and storing bindings, scripted input and vibration.
// The last test leaves frames aside and compares the icon text with the compiled sprites.
const std::vector<std::string> all_verbs{"up",    "down", "left", "right",  "accept",    "cancel", "action", "special",
                                         "pause", "map",  "jump", "attack", "subweapon", "dash",   "swap",   "aimlock"};

// Configures before each test so that keys, bindings and source left by another test cannot leak
// in, and again afterwards so that a changed binding or a running scan does not outlive its test.
class Verbs : public testing::Test {
 protected:
  void SetUp() override { configure_controls(); }
  void TearDown() override { configure_controls(); }

  // One frame: what the host reports, then the game's look at the verbs.
  static void frame(const std::function<void()>& devices = {}, const std::function<void()>& game = {}) {
    // The order matters: events reported before begin_frame count for this frame, and edges have
    // to be read before end_frame. Tests that call frame without a game step just let one frame of
    // time pass.
    if (devices) devices();
    begin_frame();
    if (game) game();
    end_frame();
  }

  // Asks for each verb in all_verbs, so comparing the result with a set also proves that no other
  // listed verb is held. A verb missing from that list would go unnoticed.
  static std::set<std::string> held_verbs() {
    std::set<std::string> found;
    for (const std::string& verb : all_verbs) {
      if (held(verb)) found.insert(verb);
    }
    return found;
  }
};

TEST_F(Verbs, DefaultBindingsHoldTheirVerbs) {
  struct Case {
    std::function<void()> press;
    std::set<std::string> verbs;
  };
  // One input may hold several verbs, so each row lists the full set: Space is accept, action and
  // jump at once. For the stick's vertical axis, negative is up.
  const Case cases[] = {
      {[] { key_down(Key::space); }, {"accept", "action", "jump"}},
      {[] { key_down(Key::enter); }, {"accept", "action", "attack"}},
      {[] { key_down(Key::w); }, {"up"}},
      {[] { key_down(Key::left); }, {"left"}},
      {[] { key_down(Key::backspace); }, {"cancel", "special"}},
      {[] { key_down(Key::right_shift); }, {"subweapon"}},
      {[] { key_down(Key::right_control); }, {"dash"}},
      {[] { key_down(Key::left_shift); }, {"aimlock"}},
      {[] { key_down(Key::escape); }, {"pause"}},
      {[] { key_down(Key::tab); }, {"map"}},
      {[] { key_down(Key::e); }, {"swap"}},
      {[] { mouse_down(MouseButton::left); }, {"attack"}},
      {[] { mouse_down(MouseButton::right); }, {"subweapon"}},
      {[] { pad_button(0, PadButton::face_south, true); }, {"accept", "action", "jump"}},
      {[] { pad_button(0, PadButton::face_east, true); }, {"cancel", "special", "subweapon"}},
      {[] { pad_button(0, PadButton::face_west, true); }, {"attack"}},
      {[] { pad_button(0, PadButton::start, true); }, {"pause"}},
      {[] { pad_button(0, PadButton::select, true); }, {"map"}},
      {[] { pad_button(0, PadButton::shoulder_l, true); }, {"aimlock"}},
      {[] { pad_axis(0, PadAxis::stick_l_y, -0.8); }, {"up"}},
      {[] { pad_axis(0, PadAxis::stick_l_x, 0.8); }, {"right"}},
      {[] { pad_button(0, PadButton::dpad_down, true); }, {"down"}},
  };
  for (const Case& c : cases) {
    // Starts each row clean, since no row lets go of its key and the exact comparison would
    // otherwise see the verbs of earlier rows. The pad is then plugged in and chosen again. The
    // keyboard rows run with the pad as source too.
    configure_controls();
    pad_plugged(0, "Test Pad", PadFamily::xbox_one);
    use_gamepad(0, true);
    frame(c.press, [&] { EXPECT_EQ(held_verbs(), c.verbs); });
  }
}

TEST_F(Verbs, EdgesOfAPressAndOfATapBetweenFrames) {
  // The press edge lasts one frame: pressed and held come together, then held alone, then released
  // without held.
  frame([] { key_down(Key::space); }, [] { EXPECT_TRUE(pressed("jump") && held("jump") && !released("jump")); });
  frame({}, [] { EXPECT_TRUE(!pressed("jump") && held("jump")); });
  frame([] { key_up(Key::space); }, [] { EXPECT_TRUE(released("jump") && !held("jump")); });
  // Down and up again before the game looks: still one press.
  frame([] { key_down(Key::tab), key_up(Key::tab), key_down(Key::f4); },
        [] {
          // Both edges show in the same frame, so a tap shorter than a frame is not lost.
          EXPECT_TRUE(pressed("map") && released("map"));
          // Tab is listed though it is already up, and F4 comes first though it went down last, so
          // the list does not follow the order of pressing.
          EXPECT_EQ(pressed_keys(), (std::vector{Key::f4, Key::tab}));
        });
  frame({}, [] { EXPECT_FALSE(pressed("map") || held("map")); });
  // An unknown verb reads as not held instead of failing; known_verb tells the two cases apart.
  EXPECT_FALSE(held("no such verb") || known_verb("no such verb"));
  EXPECT_TRUE(known_verb("aimlock"));
}

TEST_F(Verbs, OpposingChecksAndRepeat) {
  frame([] { key_down(Key::up); },
        [] {
          // The first verb counts as -1 and the second as 1.
          EXPECT_EQ(opposing_pressed("up", "down"), -1);
          EXPECT_EQ(opposing_held("up", "down"), -1);
        });
  frame([] { key_down(Key::s); },
        [] {
          // Up is still down from the frame before. Only down has a new edge, so the pressed check
          // gives 1, while the held check sees both and cancels to 0.
          EXPECT_EQ(opposing_pressed("up", "down"), 1);
          EXPECT_EQ(opposing_held("up", "down"), 0);
        });
  // Lets go of Up and S, so that the repeat is timed from a fresh press in frame 0.
  configure_controls();
  std::vector<int> fired;
  for (int frame_number = 0; frame_number < 62; ++frame_number) {
    frame(
        [&] {
          if (frame_number == 0) key_down(Key::down);
        },
        [&] {
          if (opposing_repeat("up", "down") == 1) fired.push_back(frame_number);
        });
  }
  // The press itself is not reported: the first repeat comes 30 frames after it, then one every
  // 10. Frames 0 to 61 are run, so 60 is the last that fits.
  EXPECT_EQ(fired, (std::vector<int>{30, 40, 50, 60}));
}

TEST_F(Verbs, KeyboardWorksBesideThePadAndThePadOnlyAsSource) {
  pad_plugged(3, "Test Pad", PadFamily::ps4);
  // Being plugged in is not enough: until the pad is made the source, its buttons hold no verb.
  frame([] { pad_button(3, PadButton::face_south, true); }, [] { EXPECT_FALSE(held("jump")); });
  // No pad is plugged in at 12, so the request leaves the source as it was.
  use_gamepad(12, true);
  EXPECT_EQ(source(), Source::keyboard_and_mouse);
  use_gamepad(3, true);
  // Looks at the devices again without a whole frame; the button held since before the switch
  // counts at once.
  update();
  EXPECT_TRUE(held("jump"));
  EXPECT_EQ(profile(), Profile::gamepad);
  // The pad is still the source here, yet Escape on the keyboard gives its verb.
  frame([] { pad_button(3, PadButton::face_south, false), key_down(Key::escape); },
        [] { EXPECT_TRUE(pressed("pause") && !held("jump")); });
  // A pad pulled during play lets go of its verbs.
  frame([] { pad_button(3, PadButton::face_west, true); }, [] { EXPECT_TRUE(held("attack")); });
  // No button-up is reported for the pulled pad, so the release has to come from the unplugging,
  // or attack would stay held.
  frame([] { pad_pulled(3); }, [] { EXPECT_TRUE(released("attack") && !held("attack")); });
  EXPECT_FALSE(pad_connected(3));
}

TEST_F(Verbs, LastUsedDeviceDecidesIconsAndBindings) {
  pad_plugged(0, "Wireless Controller", PadFamily::ps5);
  use_gamepad(0, true);
  // Choosing the pad as source does not settle the icons: a key pressed afterwards makes the
  // keyboard the last used device.
  frame([] { key_down(Key::a); });
  EXPECT_EQ(last_used(), Profile::keyboard_and_mouse);
  EXPECT_EQ(icon("jump"), "[[Space]");
  frame([] { pad_button(0, PadButton::face_north, true); });
  EXPECT_EQ(last_used(), Profile::gamepad);
  EXPECT_EQ(icon("jump"), "[sprControls_Playstation,0]");
  // Called without a profile, binding answers for the last used device, here the pad.
  EXPECT_EQ(binding("pause"), Binding::of(PadButton::start));
}

TEST_F(Verbs, IconsOfBindingsAndFamilies) {
  struct Case {
    Binding binding;
    PadFamily family;
    std::string icon;
  };
  // Text beginning with two brackets is a plain label; one bracket holds a sprite name and a
  // frame. The same button can differ by family: paddle 2 has a label on one pad and is not a
  // binding on another, and select has its own frame on each Joy-Con.
  const Case cases[] = {
      {{}, PadFamily::xbox_one, "[[Empty]"},
      {Binding::virtual_button(), PadFamily::xbox_one, "[[Virtual button]"},
      {Binding::of(MouseButton::middle), PadFamily::xbox_one, "[[Mouse M]"},
      {Binding::of(Key::right_shift), PadFamily::xbox_one, "[[Right Shift]"},
      {Binding::of(PadAxis::stick_l_x, -1), PadFamily::xbox_one, "[sprControls_Xbox,6]"},
      {Binding::of(PadButton::select), PadFamily::ps5, "[sprControls_Playstation,15]"},
      {Binding::of(PadButton::misc_1), PadFamily::ps5, "[[MIC]"},
      {Binding::of(PadButton::paddle_2), PadFamily::xbox_one, "[[P2]"},
      {Binding::of(PadButton::paddle_2), PadFamily::xbox_360, "[[Not a binding]"},
      {Binding::of(PadButton::touchpad_click), PadFamily::ps4, "[sprControls_Playstation,17]"},
      {Binding::of(PadButton::touchpad_click), PadFamily::psx, "[[Not a binding]"},
      {Binding::of(PadAxis::stick_r_x, -1), PadFamily::switch_pro, "[sprControls_Nintendo,22]"},
      {Binding::of(PadButton::select), PadFamily::joycon_left, "[sprControls_Nintendo,18]"},
      {Binding::of(PadButton::select), PadFamily::joycon_right, "[sprControls_Nintendo,19]"},
      {Binding::of(PadButton::shoulder_r), PadFamily::joycon_right, "[sprControls_Nintendo,13]"},
      {Binding::of(PadButton::dpad_up), PadFamily::joycon_left, "[[Not a binding]"},
      {Binding::of(PadButton::face_east), PadFamily::gamecube, "[[X]"},
      {Binding::of(PadAxis::trigger_r, 1), PadFamily::gamecube, "[[R]"},
  };
  for (const Case& c : cases) EXPECT_EQ(icon(c.binding, c.family), c.icon) << c.binding.name();
  EXPECT_EQ(icon("no such verb"), "[[Not a binding]");
}

TEST_F(Verbs, ScanTakesTheNextInputNotTheOneThatStartedIt) {
  std::vector<Binding> found;
  frame([] { key_down(Key::enter); },
        [&] {
          ASSERT_TRUE(pressed("accept"));
          // The scan starts in the very frame Enter goes down, so Enter must not be taken as the
          // answer. The callback rebinds jump itself, while the scan is finishing.
          start_scan([&](Binding b) {
            found.push_back(b);
            set_binding("jump", b);
          });
        });
  EXPECT_TRUE(scanning());
  EXPECT_EQ(scan_remaining_ms(), 5000);
  frame({}, [] { EXPECT_FALSE(held("accept")); });  // quiet while scanning, though Enter is still down
  frame([] { key_up(Key::enter), key_down(Key::k); },
        [&] {
          // The scan has ended and its callback has run by the time the game looks, as the new key
          // is taken at the start of the frame.
          EXPECT_FALSE(scanning());
          EXPECT_FALSE(held("accept") || pressed("accept"));  // the frame the scan ends is quiet too
        });
  EXPECT_EQ(found, std::vector<Binding>{Binding::of(Key::k)});
  // K is still down, but that press was the scan's.
  frame({}, [] { EXPECT_TRUE(held("jump") && !pressed("jump")); });

  pad_plugged(1, "Test Pad", PadFamily::xbox_one);
  // Pad 1 is plugged in but never made the source; the scan hears it all the same. The axis value
  // 0.9 becomes a binding to the positive side, 1.
  frame({}, [&] { start_scan([&](Binding b) { found.push_back(b); }); });
  frame([] { pad_axis(1, PadAxis::trigger_l, 0.9); });
  EXPECT_EQ(found.back(), Binding::of(PadAxis::trigger_l, 1));
}

TEST_F(Verbs, ScanGivesUpAfterFiveSeconds) {
  bool called = false;
  frame({}, [&] { start_scan([&](Binding) { called = true; }); });
  // Five seconds are 300 frames at 60 a second. After 299 about 16.7 ms remain, shown as 16, and
  // the next frame ends the scan without calling back.
  for (int frames = 0; frames < 299; ++frames) frame();
  EXPECT_TRUE(scanning());
  EXPECT_EQ(scan_remaining_ms(), 16);
  frame();
  EXPECT_FALSE(scanning());
  EXPECT_FALSE(called);
}

TEST_F(Verbs, SwapOnCollision) {
  // Jump takes E from swap, which gets Space.
  set_binding_swapping("jump", Binding::of(Key::e));
  EXPECT_EQ(bindings("jump", Profile::keyboard_and_mouse), std::vector{Binding::of(Key::e)});
  EXPECT_EQ(bindings("swap", Profile::keyboard_and_mouse), std::vector{Binding::of(Key::space)});
  // Every other verb with Space keeps it (it also had it, so the old key needs no second place).
  EXPECT_EQ(binding("accept", Profile::keyboard_and_mouse), Binding::of(Key::space));
  // A verb's own second binding trades places with its first.
  set_binding_swapping("up", Binding::of(Key::w));
  EXPECT_EQ(bindings("up", Profile::keyboard_and_mouse), (std::vector{Binding::of(Key::w), Binding::of(Key::up)}));
  // A gamepad binding goes to the gamepad profile and swaps there.
  set_binding_swapping("dash", Binding::of(PadButton::face_north));
  // Dash takes the button from swap, and swap gets the right shoulder button that dash had. The
  // keyboard bindings of dash stay as they were.
  EXPECT_EQ(binding("dash", Profile::gamepad), Binding::of(PadButton::face_north));
  EXPECT_EQ(binding("swap", Profile::gamepad), Binding::of(PadButton::shoulder_r));
  EXPECT_EQ(binding("dash", Profile::keyboard_and_mouse), Binding::of(Key::left_control));
  // A plain set shares the binding.
  set_binding("cancel", Binding::of(Key::e));
  EXPECT_EQ(binding("jump", Profile::keyboard_and_mouse), Binding::of(Key::e));

  reset_bindings();
  EXPECT_EQ(binding("jump", Profile::keyboard_and_mouse), Binding::of(Key::space));
  EXPECT_EQ(binding("swap", Profile::gamepad), Binding::of(PadButton::face_north));
}

TEST_F(Verbs, ExportImportRoundTrip) {
  const std::string defaults = export_bindings();
  set_binding_swapping("attack", Binding::of(Key::j));
  set_binding("map", Binding::of(PadAxis::trigger_r, 1));
  set_binding("pause", Binding{});
  const std::string changed = export_bindings();
  EXPECT_NE(changed, defaults);
  EXPECT_NE(changed.find("\n  \"gamepad\": {"), std::string::npos);  // indented

  // Goes back to the defaults first, so that equal text afterwards can only come from the import.
  reset_bindings();
  ASSERT_TRUE(import_bindings(changed).ok);
  EXPECT_EQ(export_bindings(), changed);
  EXPECT_EQ(binding("map", Profile::gamepad), Binding::of(PadAxis::trigger_r, 1));
  // Verbs that the text leaves out take their defaults.
  ASSERT_TRUE(import_bindings(R"({"gamepad": {"jump": ["gamepad paddle 1"]}})").ok);
  EXPECT_EQ(binding("jump", Profile::gamepad), Binding::of(PadButton::paddle_1));
  EXPECT_EQ(binding("attack", Profile::keyboard_and_mouse), Binding::of(MouseButton::left));
}

TEST_F(Verbs, ImportRejectsBadTextAndChangesNothing) {
  // Moves jump off its default, so that an import which reset the bindings before failing would
  // show up as a difference.
  set_binding("jump", Binding::of(Key::z));
  const std::string before = export_bindings();
  // Covers broken JSON, wrong types, unknown names and a key in the wrong profile. The list with
  // one good and one bad name must fail whole. The long run of brackets tests deep nesting, and
  // the last text gives its length because a plain C string would stop at the zero byte.
  const std::string bad[] = {
      "",
      "{",
      "[1, 2]",
      "\"keyboard space\"",
      R"({"joystick": {}})",
      R"({"gamepad": []})",
      R"({"gamepad": {"fly": ["gamepad start"]}})",
      R"({"gamepad": {"jump": "gamepad start"}})",
      R"({"gamepad": {"jump": [7]}})",
      R"({"gamepad": {"jump": ["gamepad start", "gamepad elbow"]}})",
      R"({"gamepad": {"jump": ["keyboard space"]}})",
      R"({"keyboard_and_mouse": {"jump": ["keyboard nokey"]}})",
      std::string(100000, '['),
      std::string("{\"touch\"\0:{}}", 12),
  };
  for (const std::string& text : bad) {
    const ImportResult result = import_bindings(text);
    EXPECT_FALSE(result.ok) << text.substr(0, 60);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(export_bindings(), before);
  }
}

TEST_F(Verbs, DeadZone) {
  pad_plugged(0, "Test Pad", PadFamily::xbox_one);
  use_gamepad(0, true);
  set_dead_zone(0.3);
  frame([] { pad_axis(0, PadAxis::stick_l_x, -0.29); }, [] { EXPECT_FALSE(held("left")); });
  EXPECT_EQ(axis(0, PadAxis::stick_l_x), 0);
  frame([] { pad_axis(0, PadAxis::stick_l_x, -0.65); }, [] { EXPECT_TRUE(pressed("left")); });
  // What lies beyond the dead zone is stretched over the full range and keeps its sign: (0.65 -
  // 0.3) / (1 - 0.3) = 0.5, so -0.65 reads as -0.5.
  EXPECT_DOUBLE_EQ(axis(0, PadAxis::stick_l_x), -0.5);
  frame([] { pad_axis(0, PadAxis::stick_l_x, 0.1); }, [] { EXPECT_TRUE(released("left")); });
}

TEST_F(Verbs, FocusLossReleasesEverything) {
  frame([] { key_down(Key::d), mouse_down(MouseButton::right); });
  // No key-up or mouse-up follows, so losing focus must itself give the release edges, which last
  // for one frame as usual.
  frame([] { focus_lost(); },
        [] {
          EXPECT_TRUE(released("right") && released("subweapon"));
          EXPECT_TRUE(held_verbs().empty());
        });
  frame({}, [] { EXPECT_TRUE(held_verbs().empty()); });
  EXPECT_FALSE(key_held(Key::d));
}

TEST_F(Verbs, ScriptHoldsExactlyItsVerbs) {
  hold_exactly({"left", "jump"});
  // Escape is really down, but while a script holds verbs the devices have no say, so pause stays
  // out of the set.
  frame([] { key_down(Key::escape); },
        [] {
          EXPECT_EQ(held_verbs(), (std::set<std::string>{"left", "jump"}));
          EXPECT_TRUE(pressed("jump"));
        });
  hold_exactly({"left"});
  frame({}, [] { EXPECT_TRUE(released("jump") && held("left") && !pressed("left")); });
  // An empty list still keeps the script in charge with nothing held. The devices count again
  // after stop_holding, when Escape, down all along, gives pause.
  hold_exactly({});
  frame({}, [] { EXPECT_TRUE(held_verbs().empty() && released("left")); });
  stop_holding();
  frame({}, [] { EXPECT_TRUE(held("pause")); });
}

TEST_F(Verbs, VibrationOfTheSourcePad) {
  vibrate(1, 1);  // no pad: nothing
  EXPECT_TRUE(take_vibration_requests().empty());
  pad_plugged(2, "Test Pad", PadFamily::xbox_one);
  use_gamepad(2, true);
  // The strength is capped at 1. The time is in seconds: 0.5 is 30 frames, so the pad still shakes
  // after 29 and is still after the next.
  vibrate(1.5, 0.5);
  const auto requests = take_vibration_requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].first, 2);
  EXPECT_EQ(requests[0].second.strength, 1);
  for (int frames = 0; frames < 29; ++frames) frame();
  EXPECT_GT(vibration(2).strength, 0);
  frame();
  EXPECT_EQ(vibration(2).strength, 0);
  stop_vibration(2);
  // Taking the requests empties the list: the one of strength 1 was taken above, so the first one
  // now is a stop.
  EXPECT_EQ(take_vibration_requests().at(0).second.strength, 0);
}

}  // namespace

namespace {

// Every icon that draws a frame names a sprite of the pack that has that frame.
TEST(PromptIcons, NameFramesThatExist) {
  configure_controls();
  // Without sprites every lookup below would fail, so the test is skipped instead.
  if (Sprite::all().empty()) GTEST_SKIP() << "This build compiles no sprites.";
  std::vector<Binding> pad_bindings;
  for (int code = 0; code < pad_button_count; ++code) pad_bindings.push_back(Binding::of(static_cast<PadButton>(code)));
  for (int code = 0; code < pad_axis_count; ++code) {
    // Each axis is tried in both directions, as each side is a binding of its own.
    for (const int side : {-1, 1}) pad_bindings.push_back(Binding::of(static_cast<PadAxis>(code), side));
  }
  int frames_named = 0;
  for (int family = 0; family < pad_family_count; ++family) {
    for (const Binding& binding : pad_bindings) {
      const std::string markup = icon(binding, static_cast<PadFamily>(family));
      if (markup.starts_with("[[")) continue;
      const std::size_t comma = markup.find(',');
      ASSERT_NE(comma, std::string::npos) << markup;
      // For "[sprControls_Xbox,6]" the comma is at 17, so the 16 characters after the bracket are
      // the name. stoi then reads 6 and stops at the closing bracket.
      const Sprite sprite = Sprite::find(markup.substr(1, comma - 1));
      ASSERT_TRUE(sprite) << markup;
      EXPECT_LT(std::stoi(markup.substr(comma + 1)), sprite->frames) << markup;
      ++frames_named;
    }
  }
  // Guards against passing emptily, for instance if every icon turned into a plain label and was
  // skipped.
  EXPECT_GT(frames_named, 100);
}

}  // namespace
