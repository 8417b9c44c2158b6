// The two rebinding screens played by their buttons and by keys: the wrapping cursor, the scans and their swaps, the
// protected accept and cancel, the reset, the ways out, and the bindings stored for the next start.
#include <gtest/gtest.h>

#include <string>

#include "assets/sounds.h"
#include "core/boot.h"
#include "core/files.h"
#include "core/globals.h"
#include "platform/audio/mixer.h"
#include "ui/input_settings.h"
#include "ui/settings_run.h"

namespace {

using input::Binding;
using input::Key;
using input::Profile;

enum GameRow { LEFT, RIGHT, UP, DOWN, JUMP, ATTACK, SUBWEAPON, DASH, SWAP, AIMLOCK, PAUSE, MAP };

Binding key_of(std::string_view verb) { return input::binding(verb, Profile::keyboard_and_mouse); }

parInputSettings& settings(SettingsRun& run) { return *run.world().first<parInputSettings>(); }

// From the options screen, by its rows, as a player comes.
void open_game_screen(SettingsRun& run) {
  run.enter("rmOptions");
  run.frames(2);
  for (int row = 0; row < 3; ++row) run.tap("down");
  run.tap("accept");
  ASSERT_EQ(run.room(), "rmControlOptions");
  run.frames(2);
}

void open_menu_screen(SettingsRun& run) {
  run.enter("rmMenuOptions");
  run.frames(2);
}

void go_to_row(SettingsRun& run, int row) {
  while (settings(run).menu_selection != row) run.tap("down");
}

// The marked verb is given this key.
void rebind(SettingsRun& run, int row, Key key) {
  go_to_row(run, row);
  run.tap("accept");
  ASSERT_TRUE(input::scanning());
  run.key(key);
  ASSERT_FALSE(input::scanning());
  run.line("hold");
}

TEST(InputSettings, TheGameScreenListsEveryVerbWithItsIconAndActsNotOnTheOpeningPress) {
  SettingsRun run;
  open_game_screen(run);
  EXPECT_FALSE(input::scanning()) << "the accept that opened the screen starts no scan";
  EXPECT_EQ(settings(run).menu_selection, 0);
  const std::string text = settings(run).screen_text();
  EXPECT_EQ(text.substr(0, text.find("\n\n\u2666")), "INPUT OPTIONS\n\n" + input::icon("cancel") + " = Return  " +
                                                         input::icon("map") +
                                                         " = Reset Defaults\nSelect an action to remap:");
  const char* labels[] = {"LEFT",      "RIGHT", "DOWN",        "JUMP",          "MAIN WEAPON",
                          "SUBWEAPON", "DASH",  "SWAP WEAPON", "LOCK MOVEMENT", "PAUSE SCREEN"};
  for (const char* label : labels) EXPECT_NE(text.find(std::string(" = ") + label + "\n"), std::string::npos) << label;
  EXPECT_NE(text.find("\n\u2666  " + input::icon("left") + " = LEFT\n"), std::string::npos);
  EXPECT_NE(text.find(input::icon("attack") + " = MAIN WEAPON"), std::string::npos);
  EXPECT_TRUE(text.ends_with(input::icon("map") + " = MAP SCREEN"));
  run.frames(30);  // the shutter opens
  run.shot("input-options", 3);
}

TEST(InputSettings, TheCursorWrapsAndRepeatsWhileHeld) {
  SettingsRun run;
  open_game_screen(run);
  run.tap("up");
  EXPECT_EQ(settings(run).menu_selection, MAP);
  run.tap("down");
  EXPECT_EQ(settings(run).menu_selection, LEFT);
  // Held: a row at once, another after 30 frames, then one every 10.
  run.line("hold down");
  struct Held {
    int frames;
    int row;
  };
  for (const Held held : {Held{1, 1}, Held{29, 1}, Held{1, 2}, Held{9, 2}, Held{1, 3}, Held{10, 4}}) {
    run.frames(held.frames);
    EXPECT_EQ(settings(run).menu_selection, held.row) << held.frames;
  }
  run.line("hold");

  SettingsRun menu;
  open_menu_screen(menu);
  for (const auto& [verb, row] : {std::pair{"up", 1}, {"up", 0}, {"down", 1}, {"down", 0}}) {
    menu.tap(verb);
    EXPECT_EQ(settings(menu).menu_selection, row) << verb;
  }
}

TEST(InputSettings, AScanTakesTheNextKeyAndSwapsWithTheVerbThatHadIt) {
  SettingsRun run;
  open_game_screen(run);
  go_to_row(run, ATTACK);
  run.tap("accept");
  ASSERT_TRUE(input::scanning());
  EXPECT_TRUE(settings(run).screen_text().ends_with(
      "Reset Defaults\nREBINDING \"attack\" (TIME = " + std::to_string(input::scan_remaining_ms()) + "ms)"));
  run.frames(30);
  run.shot("input-options-scanning", 3);
  const Binding old_attack = key_of("attack");
  run.key(Key::tab);
  EXPECT_EQ(key_of("attack"), Binding::of(Key::tab));
  EXPECT_EQ(key_of("map"), old_attack);
  EXPECT_EQ(settings(run).menu_selection, ATTACK) << "the cursor is still while it scans";
  run.frames(2);
  run.shot("input-options-rebound", 3);

  // A scan that runs out of time changes nothing.
  run.line("hold");
  go_to_row(run, LEFT);
  run.tap("accept");
  run.frames(330);
  EXPECT_FALSE(input::scanning());
  EXPECT_EQ(key_of("left"), Binding::of(Key::left));
  EXPECT_EQ(run.room(), "rmControlOptions");
}

TEST(InputSettings, AcceptAndCancelEndEveryScanAsTheScreenFoundThem) {
  SettingsRun run;
  input::set_binding("accept", Binding::of(Key::k));
  open_game_screen(run);
  // The jump verb given cancel's key: the two share it, and accept keeps its own.
  rebind(run, JUMP, Key::backspace);
  EXPECT_EQ(key_of("jump"), Binding::of(Key::backspace));
  EXPECT_EQ(key_of("cancel"), Binding::of(Key::backspace));
  EXPECT_EQ(key_of("accept"), Binding::of(Key::k));
  // A reset brings the defaults back, accept's too; the next scan gives accept what it had at the opening again.
  audio::stop_all();
  run.tap("map");
  EXPECT_TRUE(audio::is_playing(sndPickup1Up));
  EXPECT_EQ(key_of("accept"), Binding::of(Key::space));
  EXPECT_EQ(key_of("jump"), Binding::of(Key::space));
  rebind(run, DASH, Key::j);
  EXPECT_EQ(key_of("dash"), Binding::of(Key::j));
  EXPECT_EQ(key_of("accept"), Binding::of(Key::k));
  EXPECT_EQ(key_of("cancel"), Binding::of(Key::backspace));
}

TEST(InputSettings, TheMenuScreenBindsAcceptAndCancelWithNoSwapAndLeavesOnlyWithPause) {
  SettingsRun run;
  open_menu_screen(run);
  const std::string text = settings(run).screen_text();
  EXPECT_EQ(text, "MENU INPUT OPTIONS\n\n" + input::icon("pause") + " = Return  " + input::icon("map") +
                      " = Reset Defaults\nSelect an action to remap:\n\n\u2666  " + input::icon("accept") +
                      " = ACCEPT\n" + input::icon("cancel") + " = CANCEL");
  run.frames(30);
  run.shot("menu-input-options", 3);
  rebind(run, 0, Key::tab);
  EXPECT_EQ(key_of("accept"), Binding::of(Key::tab));
  EXPECT_EQ(key_of("map"), Binding::of(Key::tab)) << "no swap";
  rebind(run, 1, Key::k);
  EXPECT_EQ(key_of("cancel"), Binding::of(Key::k));
  EXPECT_EQ(key_of("accept"), Binding::of(Key::tab));
  for (const char* verb : {"cancel", "subweapon"}) {
    run.tap(verb);
    EXPECT_EQ(run.room(), "rmMenuOptions") << verb;
  }
  run.tap("pause");
  EXPECT_EQ(run.room(), "rmOptions");
}

TEST(InputSettings, NothingActsUntilTheTakenKeyIsLetGo) {
  SettingsRun run;
  open_game_screen(run);
  // The down verb given a key that stays held: it would repeat after half a second.
  go_to_row(run, DOWN);
  run.tap("accept");
  run.key_down(Key::x, 60);
  EXPECT_EQ(key_of("down"), Binding::of(Key::x));
  EXPECT_EQ(settings(run).menu_selection, DOWN);
  run.key_up(Key::x);
  run.key(Key::x);
  EXPECT_EQ(settings(run).menu_selection, JUMP) << "let go, the key works";

  // Cancel's key given to the subweapon verb while held does not leave; nor does the map's key given to map reset.
  run.line("hold");
  go_to_row(run, SUBWEAPON);
  run.tap("accept");
  run.key_down(Key::backspace, 30);
  EXPECT_EQ(run.room(), "rmControlOptions");
  run.key_up(Key::backspace);
  run.line("hold");
  rebind(run, LEFT, Key::q);
  go_to_row(run, MAP);
  run.tap("accept");
  run.key_down(Key::tab, 30);
  EXPECT_EQ(key_of("left"), Binding::of(Key::q)) << "no reset";
  run.key_up(Key::tab);
  run.key(Key::backspace);
  EXPECT_EQ(run.room(), "rmOptions");
}

TEST(InputSettings, LeavingEndsAScanStoresTheBindingsAndTheyLastAcrossARestart) {
  SettingsRun run;
  open_game_screen(run);
  rebind(run, ATTACK, Key::f);
  // The subweapon verb leaves like cancel; cancel with accept leaves rather than scans.
  run.tap("subweapon accept");
  ASSERT_EQ(run.room(), "rmOptions");
  EXPECT_FALSE(input::scanning());
  const auto written = game_store().load(options_file);
  ASSERT_TRUE(written);
  ASSERT_TRUE(written->contains("controls"));

  // Leaving with a scan still running ends it.
  run.frames(2);
  for (int row = 0; row < 4; ++row) run.tap("down");
  run.tap("accept");
  ASSERT_EQ(run.room(), "rmMenuOptions");
  run.frames(2);
  run.tap("accept");
  ASSERT_TRUE(input::scanning());
  run.world().go_to(Room::find("rmOptions"));
  run.frames(1);
  EXPECT_FALSE(input::scanning());

  // The next start: the defaults, then the stored text.
  input::restart();
  EXPECT_EQ(key_of("attack"), Binding::of(input::MouseButton::left));
  options_setup();
  import_saved_controls();
  EXPECT_EQ(key_of("attack"), Binding::of(Key::f));
  EXPECT_EQ(key_of("jump"), Binding::of(Key::space));
}

TEST(InputSettings, BothScreensInTheWidestAndNarrowestModes) {
  for (const int mode : {0, 4}) {
    for (const char* room : {"rmControlOptions", "rmMenuOptions"}) {
      SettingsRun run(mode);
      run.enter(room);
      run.frames(40);
      EXPECT_EQ(run.room(), room);
      run.shot(std::string(room) + (mode == 0 ? "-widest" : "-narrowest"), 3);
    }
  }
}

TEST(InputSettings, APadShowsItsOwnButtons) {
  SettingsRun run;
  input::pad_plugged(0, "Xbox One pad", input::PadFamily::xbox_one);
  input::use_gamepad(0, true);
  SettingsRun::use_devices();
  run.enter("rmControlOptions");
  input::pad_button(0, input::PadButton::shoulder_l, true);
  run.frames(1);
  input::pad_button(0, input::PadButton::shoulder_l, false);
  run.frames(40);
  EXPECT_EQ(input::last_used(), Profile::gamepad);
  const std::string text = settings(run).screen_text();
  EXPECT_NE(text.find("[sprControls_Xbox,2] = MAIN WEAPON"), std::string::npos);
  run.shot("input-options-pad", 3);

  // Jump given cancel's button: cancel keeps it on the pad too, and the subweapon takes jump's old one.
  go_to_row(run, JUMP);
  run.tap("accept");
  ASSERT_TRUE(input::scanning());
  SettingsRun::use_devices();
  input::pad_button(0, input::PadButton::face_east, true);
  run.frames(1);
  input::pad_button(0, input::PadButton::face_east, false);
  run.frames(1);
  const Binding east = Binding::of(input::PadButton::face_east);
  EXPECT_EQ(input::binding("jump", Profile::gamepad), east);
  EXPECT_EQ(input::binding("cancel", Profile::gamepad), east);
  EXPECT_EQ(input::binding("subweapon", Profile::gamepad), Binding::of(input::PadButton::face_south));
  EXPECT_EQ(input::binding("accept", Profile::gamepad), Binding::of(input::PadButton::face_south));
  input::pad_pulled(0);
}

}  // namespace
