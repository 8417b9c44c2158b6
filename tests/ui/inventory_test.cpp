// The inventory from the pause menu and back, and the whip menu from the swap button: opened and closed by buttons
// through the real game, never acting on the press that opened them.
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "assets/types.h"
#include "platform/audio/mixer.h"
#include "ui/inventory.h"
#include "ui/panel_menus.h"
#include "ui/play_run.h"

namespace {

// In a room of the castle, paused and with Inventory chosen.
objInventoryMenu& open_inventory(PlayRun& run) {
  // Down moves the pause menu from its first entry to Inventory, the entry at index 1. The
  // reference returned belongs to the world, so it is good only until the inventory is closed.
  run.line("room tstDoorsWide 200 192");
  run.step(5);
  run.press("pause");
  run.press("down");
  run.press("accept");
  objInventoryMenu* inventory = run.world().first<objInventoryMenu>();
  EXPECT_NE(inventory, nullptr);
  return *inventory;
}

TEST(Inventory, OpensOnTheFirstEntryUnknownUntilOwnedAndCountsTheCollection) {
  PlayRun run;
  // The counts are set before the menu opens. 50 enemies and 10 bosses both read as 100%, while an
  // item count of 7 reads as 7%.
  global.enemy_collection = 50;
  global.boss_collection = 10;
  global.collection = 7;
  objInventoryMenu& inventory = open_inventory(run);
  EXPECT_FALSE(run.hero_at_play());
  EXPECT_FALSE(run.world().exists(types::objPauseMenu));
  run.step(20);
  EXPECT_EQ(inventory.selection, 0);
  EXPECT_EQ(inventory.names[0], "??????");
  EXPECT_EQ(inventory.description, "????????????");
  EXPECT_EQ(inventory.columns[0], "WHIPS\n-----\n??????\n??????\n??????\n??????\n");
  EXPECT_EQ(inventory.completion, "Items: 7%  |  Enemies: 100%  |  Bosses: 100%");
  run.shot("inventory-empty");

  // The menu is already open here. One step is enough for it to take up the new flags, so a name
  // and its description follow what is owned at the moment and not what was owned on opening.
  global.morningstar = true;
  global.dash = true;
  run.step();
  EXPECT_EQ(inventory.names[0], "Morningstar");
  EXPECT_EQ(inventory.description, global.message_morningstar);
  // The dash fills its own place, third among the boots, and the other three stay unknown.
  EXPECT_EQ(inventory.columns[2], "BOOTS\n-----\n??????\n??????\nDash Stone\n??????\n");
  EXPECT_EQ(completion_text(0, 0, 0), "Items: 0%  |  Enemies: 0%  |  Bosses: 0%");
}

TEST(Inventory, UpAndDownWalkTheEntriesLeftAndRightJumpAColumn) {
  struct Case {
    int from;
    const char* verb;
    int to;
  };
  // Up and down move by one, left and right by four, the length of a column, and the result is
  // held to 0..11. So 5 goes right to 9, but 9 goes right to 11 instead of 13, and 2 goes left to
  // 0 instead of -2.
  const Case cases[] = {
      {3, "down", 4}, {8, "up", 7},    {0, "up", 0},   {11, "down", 11},  {9, "right", 11},
      {2, "left", 0}, {5, "right", 9}, {6, "left", 2}, {10, "right", 11}, {1, "left", 0},
  };
  PlayRun run;
  objInventoryMenu& inventory = open_inventory(run);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.verb);
    // The start is set directly, so no case depends on where the one before it ended.
    inventory.selection = c.from;
    run.press(c.verb);
    EXPECT_EQ(inventory.selection, c.to);
  }
  // Every upgrade owned, the marked one's text beneath.
  for (bool* owned : {&global.morningstar, &global.flame_whip, &global.ice_whip, &global.thunder_whip, &global.whip_aim,
                      &global.dubble_jump, &global.ground_pound, &global.water_armor, &global.slide, &global.walljump,
                      &global.dash, &global.super_slide}) {
    *owned = true;
  }
  // Entry 9 is the wall jump: the flags above stand in the order of the entries, counted from 0.
  // The steps that follow let the description catch up with the new mark.
  inventory.selection = 9;
  run.step(2);
  EXPECT_EQ(inventory.description, global.message_walljump);
  run.shot("inventory-full");
}

TEST(Inventory, AcceptDoesNothingCancelOrPauseComesBackToThePauseWithInventoryMarked) {
  // Each button gets a run of its own, because the rest of the case closes both menus and ends in
  // play.
  for (const char* verb : {"cancel", "pause"}) {
    SCOPED_TRACE(verb);
    PlayRun run;
    open_inventory(run);
    run.press("accept");
    ASSERT_TRUE(run.world().exists(types::objInventoryMenu));
    // Silence first, so that the pickup sound found below can only come from the closing press.
    audio::stop_all();
    run.press(verb);
    EXPECT_FALSE(run.world().exists(types::objInventoryMenu));
    // The pause menu was gone while the inventory was open. Exactly one must be back, and still
    // there after the whole press: a pause press that closes the inventory must not close the
    // pause menu too.
    ASSERT_EQ(run.world().count(types::objPauseMenu), 1);
    EXPECT_EQ(run.world().first<objPauseMenu>()->selection, 1);
    EXPECT_TRUE(audio::is_playing(sndPickupHeart));
    EXPECT_FALSE(run.hero_at_play()) << "the pause menu holds the world again";
    // Up goes from Inventory to the first entry, and accepting that one resumes play.
    run.press("up");
    run.press("accept");
    run.step(2);
    EXPECT_TRUE(run.hero_at_play());
  }
}

// In a room wider than the view of the narrowest mode both screens are shrunk whole into the view.
TEST(Inventory, BothScreensFitTheWidestAndTheNarrowestView) {
  struct Mode {
    int index;
    const char* name;
  };
  for (const Mode mode : {Mode{0, "widest"}, Mode{4, "narrowest"}}) {
    PlayRun run;
    // The mode is chosen before the room is entered, so the room starts with the view of that
    // mode.
    global.video_aspect = mode.index;
    global.flame_whip = global.morningstar = true;
    open_inventory(run);
    run.step(20);
    run.shot(std::string("inventory-") + mode.name);
    // The first cancel goes from the inventory to the pause menu, the second from there to play.
    // The swap button is pressed only once the hero is at play again.
    run.press("cancel");
    run.press("cancel");
    run.step(5);
    ASSERT_TRUE(run.hero_at_play());
    run.press("swap");
    ASSERT_TRUE(run.world().exists(types::objWhipMenu));
    run.step(5);
    run.shot(std::string("whip-menu-") + mode.name);
  }
  // The mode is a global and outlives the run, so the tests that follow are given mode 1 again.
  global.video_aspect = 1;
}

// ---- The whip menu ----

objWhipMenu* open_whip_menu(PlayRun& run) {
  run.line("room tstDoorsWide 200 192");
  run.step(5);
  run.press("swap");
  // Null when the press opened no menu, so callers check the result before they use it.
  return run.world().first<objWhipMenu>();
}

TEST(WhipMenu, OpensOnSwapAndWaitsForAChoiceWithoutActingOnThatPress) {
  PlayRun run;
  ASSERT_NE(open_whip_menu(run), nullptr);
  EXPECT_FALSE(run.hero_at_play());
  // Swap is also a button that closes this menu, about a second after its press. If the opening
  // press counted as a choice, the menu would be gone well within these 120 steps.
  run.step(120);
  ASSERT_TRUE(run.world().exists(types::objWhipMenu));
  EXPECT_FALSE(run.world().first<objWhipMenu>()->selected);
  run.shot("whip-menu");
}

TEST(WhipMenu, RefusesWhipsNotOwnedOrAlreadyHeldAndStaysOpen) {
  struct Case {
    const char* name;
    int holding;
    bool flame;
    const char* verb;
  };
  // Each direction stands for a whip: up for the leather whip or the morning star, right for
  // flame, down for frost, left for thunder. The first three cases choose what is already held,
  // the last two a whip that is not owned.
  const Case cases[] = {
      {"up on the leather whip", whip_leather, false, "up"},
      {"up on the morning star", whip_morningstar, false, "up"},
      {"right on the flame whip", whip_flame, true, "right"},
      {"down without the frost whip", whip_leather, true, "down"},
      {"left without the thunder whip", whip_leather, true, "left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayRun run;
    global.flame_whip = c.flame;
    // The morning star is owned just in the case that holds it, so up means the leather whip in
    // the others.
    global.morningstar = c.holding == whip_morningstar;
    global.current_whip = c.holding;
    objWhipMenu* menu = open_whip_menu(run);
    ASSERT_NE(menu, nullptr);
    // Cleared so that the reject sound must come from the press under test.
    audio::stop_all();
    run.press(c.verb);
    EXPECT_TRUE(audio::is_playing(sndMenuReject));
    EXPECT_FALSE(menu->selected);
    EXPECT_EQ(global.current_whip, c.holding);
  }
}

TEST(WhipMenu, AChoiceBlinksForASecondAndThenPlayGoesOnWithIt) {
  struct Case {
    const char* name;
    int holding;
    const char* verb;
    int chosen;
  };
  const Case cases[] = {
      {"right to the flame whip", whip_leather, "right", whip_flame},
      {"up from flame without the morning star", whip_flame, "up", whip_leather},
      {"left to the thunder whip", whip_frost, "left", whip_thunder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayRun run;
    global.flame_whip = global.ice_whip = global.thunder_whip = true;
    global.current_whip = c.holding;
    objWhipMenu* menu = open_whip_menu(run);
    ASSERT_NE(menu, nullptr);
    // The button is held by hand instead of pressed, so that the choice can be checked after
    // exactly one frame.
    run.line("hold " + std::string(c.verb));
    run.step();
    EXPECT_EQ(global.current_whip, c.chosen);
    EXPECT_TRUE(menu->selected);
    // The frost whip is owned here, so down would be a valid choice if the menu still listened.
    run.line("hold down");  // ignored once chosen
    // With the frame of the choice this makes 58 steps, and the menu is still up. Three more bring
    // it to 61, by which time it must be gone.
    run.step(57);
    run.line("hold");
    run.shot("whip-menu-chosen");
    EXPECT_TRUE(run.world().exists(types::objWhipMenu));
    run.step(3);
    EXPECT_FALSE(run.world().exists(types::objWhipMenu));
    EXPECT_TRUE(run.hero_at_play());
    EXPECT_EQ(global.current_whip, c.chosen);
  }
}

TEST(WhipMenu, SwapOrCancelClosesASecondLaterWithTheWhipKeptAndAShortRumbleWhenAllowed) {
  struct Case {
    const char* verb;
    bool vibration;
  };
  for (const Case& c : {Case{"swap", true}, Case{"cancel", true}, Case{"cancel", false}}) {
    SCOPED_TRACE(std::string(c.verb) + (c.vibration ? " rumbling" : " still"));
    PlayRun run;
    global.flame_whip = true;
    global.current_whip = whip_flame;
    ASSERT_NE(open_whip_menu(run), nullptr);
    global.vibration = c.vibration;
    input::pad_plugged(0, "Test Pad", input::PadFamily::xbox_one);
    input::use_gamepad(0, false);
    // Requests made before the press are taken out here, so the list below holds those of the
    // press alone.
    input::take_vibration_requests();
    run.press(c.verb);
    const auto rumbles = input::take_vibration_requests();
    // The pad is pulled and the keyboard given back before the assertion, because a failed ASSERT
    // leaves the test at once and would leave the pad plugged in for the next one.
    input::pad_pulled(0);
    input::use_keyboard_and_mouse();
    ASSERT_EQ(rumbles.size(), c.vibration ? 1u : 0u);
    if (c.vibration) {
      EXPECT_EQ(rumbles[0].second.strength, 0.5);
    }
    run.step(59);
    EXPECT_FALSE(run.world().exists(types::objWhipMenu));
    EXPECT_EQ(global.current_whip, whip_flame);
    EXPECT_TRUE(run.hero_at_play());
  }
}

}  // namespace
