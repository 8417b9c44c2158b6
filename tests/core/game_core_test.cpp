// The game's core from power-on: the notices, a game's controller, its HUD and debug keys, its music and its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>

#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/types.h"
#include "core/files.h"
#include "core/game_controller.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/title.h"
#include "dev/script.h"
#include "platform/audio/mixer.h"
#include "platform/input/devices.h"
#include "platform/input/verbs.h"

namespace {

// Drives the game frame by frame through a Driver, without a window. Script lines start a game,
// enter a room or hold verbs, step lets frames pass, and the tests then read the globals, the
// world and the audio state. A verb stays held until the next hold line, so a fresh press needs a
// hold, a step and a bare hold. The globals and the input state outlive a run, so the constructor
// resets the first and the destructor lets go of the second.
class CoreRun {
 public:
  // The output stream is declared before the driver and so exists when the driver takes it. The
  // globals are reset in the body, after the driver has been built, which also drops anything its
  // construction put there.
  explicit CoreRun(bool debug = false) : driver_(GameSettings{.debug = debug}, out_) { global = Globals{}; }
  ~CoreRun() { input::hold_exactly({}); }

  void line(const std::string& text) { driver_.run_line(text); }
  void step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) driver_.step();
  }
  std::string room() { return std::string(driver_.game().world().room().name()); }
  World& world() { return driver_.game().world(); }
  // Runs the frame on the Game directly instead of through the driver's step, so the input frame
  // has to be opened and closed here around it.
  void key(input::Key key) {
    input::begin_frame();
    driver_.game().frame({static_cast<int>(key)});
    input::end_frame();
  }
  void shot(const std::string& name) {
    // Pictures are wanted only by a person looking at them: without the environment variable this
    // does nothing, and the tests do not depend on it.
    if (const char* folder = std::getenv("GRAVEMOOR_SHOTS")) line("shot " + std::string(folder) + "/" + name + " 2");
  }
  Driver& driver() { return driver_; }

 private:
  std::ostringstream out_;
  Driver driver_;
};

// A tap of a verb, then a wait for the shutters.
void tap(CoreRun& run, const std::string& verb) {
  run.line("hold " + verb);
  // The verb is held for one frame and then let go. Were it still held at the next tap, that tap
  // would not be a new press.
  run.step();
  run.line("hold");
  run.step(30);
}

TEST(BootChain, EachNoticeIsLeftByAnyOfItsFourButtonsAndTheCreditStartsTheTitleMusic) {
  for (const std::string verb : {"accept", "jump", "cancel", "subweapon", "pause", "map"}) {
    SCOPED_TRACE(verb);
    // A new run for each verb, since the chain of notices can only be walked from power-on.
    CoreRun run;
    run.step();
    EXPECT_EQ(run.room(), "rmOpenSource");
    EXPECT_TRUE(run.world().exists(types::objInitialize));
    tap(run, verb);
    EXPECT_EQ(run.room(), "rmSeizure");
    tap(run, verb);
    EXPECT_EQ(run.room(), "rmSplash");
    EXPECT_TRUE(audio::is_playing(bgmGravemoor));
  }
}

// The chain from power-on to the credit, pressing a real key or pad button on each screen.
TEST(BootChain, RunsByKeyboardAndByGamepad) {
  struct Case {
    const char* name;
    std::function<void(bool down)> press;
  };
  const Case cases[] = {
      {"Enter", [](bool down) { down ? input::key_down(input::Key::enter) : input::key_up(input::Key::enter); }},
      {"Escape", [](bool down) { down ? input::key_down(input::Key::escape) : input::key_up(input::Key::escape); }},
      {"Backspace",
       [](bool down) { down ? input::key_down(input::Key::backspace) : input::key_up(input::Key::backspace); }},
      {"pad south", [](bool down) { input::pad_button(0, input::PadButton::face_south, down); }},
      {"pad select", [](bool down) { input::pad_button(0, input::PadButton::select, down); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoreRun run;
    // Ends the scripted holding, because here the verbs have to come from key and pad events.
    input::stop_holding();
    input::pad_plugged(0, "test pad", input::PadFamily{});
    // The pad is plugged in and in use for the keyboard cases too, so these also show that a key
    // still works while a pad is active.
    input::use_gamepad(0, true);
    run.step();
    for (const char* next : {"rmSeizure", "rmSplash"}) {
      c.press(true);
      run.step();
      c.press(false);
      run.step(30);
      EXPECT_EQ(run.room(), next);
    }
    // The devices are shared state that outlives the run, so the pad is pulled and the keyboard
    // profile chosen again before the next case.
    input::pad_pulled(0);
    input::use_keyboard_and_mouse();
    input::select_profile(input::Profile::keyboard_and_mouse);
  }
}

TEST(BootChain, AFirstStartWritesOnlyTheEndingsFile) {
  CoreRun run;
  run.step(3);
  const storage::Store store = game_store();
  EXPECT_TRUE(store.exists(endings_file));
  EXPECT_FALSE(store.exists(options_file));
  EXPECT_EQ(global.volumeSFX, 1);
  EXPECT_EQ(global.volumeBGM, 1);
}

TEST(GameController, PricesTheSubweaponWithTheCards) {
  struct Case {
    int subweapon;
    bool discount, cursed;
    int cost;
  };
  // The two cards act together: subweapon 6 costs 50 under the curse alone and 40 when the
  // discount is on as well. No subweapon, number 0, stays free whatever the cards.
  for (const Case& c : {Case{6, true, true, 40}, Case{8, true, true, 10}, Case{6, false, true, 50},
                        Case{7, true, false, 5}, Case{2, false, false, 2}, Case{0, true, true, 0}}) {
    EXPECT_EQ(subweapon_cost(c.subweapon, c.discount, c.cursed), c.cost) << c.subweapon;
  }
  CoreRun run;
  run.line("game normal");
  global.current_subweapon = subweapon_rosary;
  global.heartdiscount_card = card_equipped;
  // The price in the globals is worked out during a Step, so a change of card shows only after
  // one.
  run.step();
  EXPECT_EQ(global.subweapon_cost, 20);
  global.heartdiscount_card = card_owned;  // taken off: the full price from the next Step
  run.step();
  EXPECT_EQ(global.subweapon_cost, 25);
}

TEST(GameController, StartsAGameAndKeepsItsClockAndBounds) {
  CoreRun run;
  run.line("game hard");
  EXPECT_EQ(global.filename, "Tovin0.sav");
  EXPECT_EQ(global.savedata.at("spiciness").number(), 1);
  EXPECT_EQ(global.savedata.at("corpse room").text(), "rmInit");
  EXPECT_EQ(run.world().count(types::objGame), 1);
  EXPECT_EQ(run.world().count(types::objMusicController), 1);

  // The Step pulls values back into range whoever set them: 20 hearts drop to 15, and a life of -3
  // becomes 0.
  global.hearts = 20;
  run.step();
  EXPECT_EQ(global.hearts, 15);
  global.hp = -3;
  run.step();
  EXPECT_EQ(global.hp, 0);

  global.hours = 0;
  global.minutes = 59;
  global.seconds = 59;
  // Sixty frames make one second, so 0:59:59 becomes 1:00:00 and both carries happen in the same
  // tick.
  run.step(60);
  EXPECT_EQ(global.hours, 1);
  EXPECT_EQ(global.minutes, 0);
  EXPECT_EQ(global.seconds, 0);
  // Without the playing hero (dying, or gone) the clock stands still.
  for (Instance* hero : run.world().all(types::objTovin)) run.world().destroy(*hero);
  // Two seconds' worth of frames, enough for a running clock to show.
  run.step(120);
  EXPECT_EQ(global.seconds, 0);
  // Each part is padded to two digits, but hours beyond 99 keep all of theirs.
  EXPECT_EQ(clock_text(1, 5, 9), "01:05:09");
  EXPECT_EQ(clock_text(0, 0, 0), "00:00:00");
  EXPECT_EQ(clock_text(100, 0, 7), "100:00:07");
}

TEST(GameController, ASlotRoundTripsThroughTheGame) {
  CoreRun run;
  run.line("game normal");
  global.hp_max = 9;
  // Less than the maximum on purpose: the slot keeps the 2, while the loaded game starts with 9.
  global.hp = 2;
  global.gold = 321;
  global.dash = true;
  global.cursed_card = card_equipped;
  global.hours = 3;
  global.save_x = 120;
  global.save_y = 96;
  global.save_room = Room::find("rmSplash");
  global.savedata["bestiary7"] = 4;
  // The Step mirrors the globals into the save map. Saving without it would write a slot that
  // lacks the values set above.
  run.step();
  ASSERT_TRUE(save_map(slot_file(0), global.savedata));
  const storage::Map written = global.savedata;

  title_screen();
  run.step(3);
  // Everything in memory is forgotten, so what is found after the load room must have come from
  // the slot.
  global = Globals{};
  run.world().go_to(Room::find("rmLoadGame"));
  // The load room's blackout holds the game frozen for its first frames; then the load sends the hero on.
  run.step(20);
  EXPECT_EQ(run.room(), "rmSplash");
  EXPECT_EQ(global.hp, 9);
  EXPECT_EQ(global.gold, 321);
  EXPECT_TRUE(global.dash);
  EXPECT_EQ(global.cursed_card, card_equipped);
  EXPECT_EQ(global.hours, 3);
  // Frozen heroes are counted too; a second one left asleep by the room change would otherwise go
  // unnoticed.
  const auto heroes = run.world().all_frozen_or_not(types::objTovin);
  ASSERT_EQ(heroes.size(), 1u);
  EXPECT_EQ(heroes[0]->x, 120);
  // One more Step mirrors the loaded globals back into the map, so the loop compares the whole way
  // round: from file to globals to map.
  run.step();
  for (const auto& [key, value] : written) {
    // Life is the one value meant to differ, as it was refilled on loading.
    if (key == "hp") continue;
    ASSERT_TRUE(global.savedata.contains(key)) << key;
    EXPECT_EQ(global.savedata.at(key).text(), value.text()) << key;
    EXPECT_EQ(global.savedata.at(key).number(), value.number()) << key;
  }
}

TEST(GameController, ASlotThatCannotBePlayedLeadsBackToTheTitleAndIsKept) {
  struct Case {
    const char* name;
    storage::Map slot;  // over a sound slot
  };
  // Makes a map of one bad entry, which is laid over a sound slot below.
  const auto damaged = [](std::string key, storage::Value value) {
    storage::Map map;
    map[std::move(key)] = std::move(value);
    return map;
  };
  for (const Case& c : {Case{"a text for a number", damaged("hp_max", "many")},
                        Case{"a subweapon out of range", damaged("current_subweapon", 9)},
                        Case{"a room that is not in the game", damaged("save_room", storage::Value::room("rmNowhere"))},
                        Case{"no file at all", {}}}) {
    SCOPED_TRACE(c.name);
    CoreRun run;
    run.line("game normal");
    // A room the game does have, so that the damage in the case is the only thing wrong with the
    // slot.
    global.save_room = Room::find("rmSplash");
    run.step();
    storage::Map slot = global.savedata;
    for (const auto& [key, value] : c.slot) slot[key] = value;
    // An empty map stands for the missing file: nothing is written, and the check further down
    // then also shows that the failed load did not create one.
    if (!c.slot.empty()) {
      ASSERT_TRUE(save_map(slot_file(0), slot));
    }
    run.world().go_to(Room::find("rmLoadGame"));
    // Long enough to get past the load room's blackout, during which the load does not run.
    run.step(20);
    EXPECT_EQ(run.room(), "rmOpenSource");
    EXPECT_EQ(game_store().exists(slot_file(0)), !c.slot.empty());
    // The controller must be gone even in frozen form, or it would be waiting behind the title.
    EXPECT_TRUE(run.world().all_frozen_or_not(types::objGame).empty());
  }
}

TEST(ScriptLines, ARoomIsEnteredAsThroughADoorAndOnlyKnownVerbsAreHeld) {
  CoreRun run;
  EXPECT_THROW(run.line("room rmSplash 100 50"), ScriptError);  // no hero before a game
  run.line("game normal");
  run.line("room rmSplash 100 50");
  EXPECT_EQ(run.room(), "rmSplash");
  const Instance* hero = run.world().first(types::objTovin);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->x, 100);
  EXPECT_FALSE(run.world().exists(types::objBlackoutLoad));
  EXPECT_THROW(run.line("room rmNowhere 0 0"), ScriptError);
  // One unknown verb refuses the line, although the other is a real one.
  EXPECT_THROW(run.line("hold left flap"), ScriptError);
  EXPECT_THROW(run.line("game easy"), ScriptError);
}

// A room change asked for while a room is entered waits for the end of the next frame; a pause in that frame would
// freeze the room that follows for good, so it is not taken. Pressed again in the new room, it opens the menu.
TEST(GameController, PauseIsIgnoredWhileARoomChangeIsPending) {
  CoreRun run;
  run.line("game normal");
  run.line("room tstDoorsSmall 100 176");
  // Lets the entry into the room finish, so that the change asked for next is the only one
  // pending.
  run.step(10);
  run.world().go_to(tstDoorsWide);
  ASSERT_TRUE(run.world().change_pending());
  run.line("hold pause");
  run.step();
  EXPECT_EQ(run.room(), "tstDoorsWide");
  EXPECT_FALSE(run.world().exists(types::objPauseMenu));
  EXPECT_TRUE(run.world().exists(types::objTovin));  // not frozen
  // Letting go is needed here: a pause held on from the old room would not count as pressed again.
  run.line("hold");
  run.step(10);
  run.line("hold pause");
  run.step();
  EXPECT_TRUE(run.world().exists(types::objPauseMenu));
  // This lookup passes over frozen instances, so the hero missing here means that the menu froze
  // him.
  EXPECT_FALSE(run.world().exists(types::objTovin));
}

TEST(DebugKeys, ActOnlyInDebugModeAndKeepTheSubweaponAmongThoseThereAre) {
  {
    // A scope of its own, so that this run has let go of its input before the second one starts
    // and resets the shared globals.
    CoreRun run;
    run.line("game normal");
    for (const input::Key key : {input::Key::n1, input::Key::n2, input::Key::n9, input::Key::f9}) run.key(key);
    EXPECT_FALSE(global.dash);
    EXPECT_EQ(global.current_subweapon, 0);
    EXPECT_EQ(global.gold, 0);
    EXPECT_EQ(global.enemy_collection, 0);
  }
  CoreRun run(true);
  run.line("game normal");
  // At 0 already, so the key that steps down has to stay there.
  run.key(input::Key::n3);
  EXPECT_EQ(global.current_subweapon, 0);
  // More presses than there are subweapons; the choice stops at 8 and does not wrap round to 0.
  for (int press = 0; press < 12; ++press) run.key(input::Key::n2);
  EXPECT_EQ(global.current_subweapon, 8);
  run.key(input::Key::f9);
  const storage::Map once = global.savedata;
  // Pressed twice to show that filling the collection again adds no further keys.
  run.key(input::Key::f9);
  EXPECT_EQ(global.savedata.size(), once.size());
  EXPECT_EQ(global.enemy_collection, 50);
  EXPECT_EQ(global.boss_collection, 10);
  run.key(input::Key::n8);
  EXPECT_TRUE(global.savedata.contains("bestiary49"));
}

TEST(Music, TheAreaTrackWaitsForABossTheDeathJingleAndTheLoadRoom) {
  CoreRun run;
  run.line("game normal");
  run.step();
  EXPECT_TRUE(audio::is_playing(bgmGateTheme));
  global.area = area_halls;
  run.step();
  // The halls have silence as their track, so the gate's music is replaced and does not merely run
  // on.
  EXPECT_TRUE(audio::is_playing(bgmSilence));
  EXPECT_FALSE(audio::is_playing(bgmGateTheme));
  global.area = area_keep;
  run.step();
  EXPECT_TRUE(audio::is_playing(bgmKeepTheme));

  // A boss fight holds the music: the area track waits, and in boss rush the boss themes are not asked for.
  global.boss_music = true;
  // The boss theme is started by hand; the flag is what keeps the next Step from putting the area
  // track back.
  bitBGM(bgmBossTheme);
  run.step();
  EXPECT_TRUE(audio::is_playing(bgmBossTheme));
  EXPECT_FALSE(audio::is_playing(bgmKeepTheme));
  global.boss_music = false;
  // Clearing the flag is enough: the next Step finds the wrong track playing and returns to the
  // area's.
  run.step();
  EXPECT_TRUE(audio::is_playing(bgmKeepTheme));
  global.boss_rush = true;
  bitBGM(bgmFinalTheme);
  EXPECT_FALSE(audio::is_playing(bgmFinalTheme));
  global.boss_rush = false;
  // The death jingle plays out: no track starts over it.
  bitfanfare(bgmFanfarePlayerMiss);
  // A new area gives the controller a reason to change tracks, which the jingle has to hold back.
  global.area = area_ruins;
  run.step();
  EXPECT_FALSE(audio::is_playing(bgmRuinsTheme));

  // The load room sends the hero on: the controller leaves the music alone there.
  run.world().go_to(Room::find("rmLoadGame"));
  run.step();
  // With everything silent, a track started by the controller in the next Step would show.
  audio::stop_all();
  run.world().activate_all();  // past the blackout, with the controller running
  run.step();
  // Still in the load room, so the silence is due to that room and not to having left it.
  EXPECT_EQ(run.room(), "rmLoadGame");
  EXPECT_FALSE(audio::is_playing(bgmKeepTheme));
}

TEST(TitleScreen, LeavesNothingOfTheGameBehindFrozenOrNot) {
  CoreRun run;
  run.line("game normal");
  // Any picture will do; it only has to be there so that its release can be seen.
  global.screen_sprite = Picture(Surface(4, 4));
  // An option saved during the game holds after the files are read again; one only changed in memory does not.
  storage::Map saved = global.options;
  saved["volumeSFX"] = 0.3;
  ASSERT_TRUE(save_map(options_file, saved));
  global.volumeBGM = 0.5;
  // With all instances frozen, a cleanup that looked only at active ones would leave them behind.
  for (Instance* instance : run.world().all()) run.world().deactivate(*instance);
  title_screen();
  run.step(2);
  for (const types::Name& gone :
       {types::objGame, types::objTovin, types::objSpiciness, types::objPlayerStalker, types::objMusicController}) {
    EXPECT_TRUE(run.world().all_frozen_or_not(gone).empty()) << gone.name();
  }
  EXPECT_FALSE(global.screen_sprite);
  EXPECT_EQ(global.volumeSFX, 0.3);
  EXPECT_EQ(global.volumeBGM, 1);
  EXPECT_EQ(run.room(), "rmOpenSource");
  EXPECT_EQ(run.world().all_frozen_or_not(types::objInitialize).size(), 1u);  // the chain's new one
  run.line("game normal");
  // Starting again must not add to a leftover from the first game.
  EXPECT_EQ(run.world().count(types::objSpiciness), 1);
}

TEST(Hud, ShowsLifeHeartsGoldAndTheBossRushClock) {
  CoreRun run;
  run.line("game normal");
  global.gold = 0;
  global.hearts = 15;
  run.step();
  run.shot("hud-normal.png");
  global.savedata["spiciness"] = 1;
  global.hp_max = 6;
  global.hp = 3;
  run.step();
  run.shot("hud-hard-3-of-6.png");
  global.boss_rush = true;
  global.hours = 1;
  global.minutes = 5;
  global.seconds = 9;
  run.step();
  run.shot("hud-rush.png");
  // Inside the part that the bars leave: nothing of it lies under them.
  const Surface& picture = run.driver().game().picture();
  // The picture can be wider than the 400 pixels the HUD is laid out in. At a width of 498, for
  // example, that part starts at 49.
  const int left = (picture.width - 400) / 2;
  bool drawn = false;
  for (int y = 19; y < 35 && !drawn; ++y) {
    // The mask drops the alpha byte, so an opaque black pixel does not count as drawn.
    for (int x = left + 34; x < left + 80; ++x) drawn = drawn || (picture.at(x, y) & 0xffffff) != 0;
  }
  EXPECT_TRUE(drawn);
}

}  // namespace
