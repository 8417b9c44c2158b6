// The Enchanted Cards screen at a save point and its view-only twin from the pause menu, played by buttons through
// the real game: moving over the two rows, equipping up to three and putting away, and the states saved with the slot.
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "assets/types.h"
#include "core/files.h"
#include "platform/audio/mixer.h"
#include "ui/cards.h"
#include "ui/panel_menus.h"
#include "ui/play_run.h"
#include "ui/shop.h"

namespace {

// On the used save point of the test room, Up pressed.
objCardsMenu& open_at_save_point(PlayRun& run) {
  run.line("room tstSave 200 176");
  run.step(10);
  run.press("up");
  objCardsMenu* screen = run.world().first<objCardsMenu>();
  EXPECT_NE(screen, nullptr);
  return *screen;
}

// The inner loop compares each card only with those before it, which covers every pair once. Two
// entries sharing a state would make equipping one card equip the other.
TEST(Cards, TheTableHoldsEachCardOnceUnderItsSavedKey) {
  // Must run before the loop, which looks the keys up in global.savedata.
  write_globals();
  for (int index = 0; index < card_count; ++index) {
    const Card& card = card_table[std::size_t(index)];
    SCOPED_TRACE(std::string(card.key));
    EXPECT_TRUE(global.savedata.contains(std::string(card.key)));
    for (int other = 0; other < index; ++other) EXPECT_NE(card.state, card_table[std::size_t(other)].state);
  }
  EXPECT_EQ(card_table[17].price, 250);
  EXPECT_EQ(card_table[16].price, 2000);
}

TEST(Cards, UnknownCardsAreRefusedAndShowNoText) {
  PlayRun run;
  objCardsMenu& screen = open_at_save_point(run);
  EXPECT_FALSE(run.hero_at_play());
  run.step();
  EXPECT_TRUE(screen.list_string);
  EXPECT_EQ(screen.card_string, "??????\n");
  EXPECT_EQ(screen.active_string, "Active Cards: 0/3");
  EXPECT_EQ(screen.knife_status, card_face_unknown);
  // Silences what opening the screen may have started, so the reject sound can only come from the
  // accept press.
  audio::stop_all();
  // No selection is set here: the cursor opens on index 0, the knife card.
  run.press("accept");
  EXPECT_TRUE(audio::is_playing(sndMenuReject));
  EXPECT_EQ(global.knife_card, card_not_owned);
}

TEST(Cards, UpDownJumpARowAndLeftRightRunOnAcrossTheRows) {
  struct Case {
    int from;
    const char* verb;
    int to;
  };
  // Up and down move by nine and are clamped to 0..17: 12 + 9 = 21 ends at 17, 3 - 9 = -6 ends at
  // 0, while 2 + 9 = 11 and 15 - 9 = 6 stay in the same column. Left and right move by one, so 8
  // and 9 are neighbours although they lie in different rows.
  const Case cases[] = {{12, "down", 17}, {3, "up", 0},      {8, "right", 9}, {9, "left", 8},
                        {0, "left", 0},   {17, "right", 17}, {2, "down", 11}, {15, "up", 6}};
  PlayRun run;
  objCardsMenu& screen = open_at_save_point(run);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " " + c.verb);
    // Set directly, so that no case depends on where the one before it ended.
    screen.selection = c.from;
    run.press(c.verb);
    EXPECT_EQ(screen.selection, c.to);
  }
}

TEST(Cards, ThreeAtMostAndPuttingOneAwayLetsAnotherOnNextPress) {
  PlayRun run;
  // Five owned cards leave two spare once three are equipped, so the refusal below comes from the
  // limit and not from a missing card.
  for (int index = 0; index < 5; ++index) card_state(index) = card_owned;
  objCardsMenu& screen = open_at_save_point(run);
  for (int index = 0; index < 3; ++index) {
    screen.selection = index;
    run.press("accept");
    EXPECT_EQ(card_state(index), card_equipped);
  }
  EXPECT_EQ(screen.active_string, "Active Cards: 3/3");
  EXPECT_EQ(screen.axe_status, 1) << "an equipped card shows its own face";
  // Index 3 is the Bible card, owned but fourth in line: with three equipped, accept must leave
  // both its state and its face at owned.
  screen.selection = 3;
  audio::stop_all();
  run.press("accept");
  EXPECT_EQ(global.bible_card, card_owned);
  EXPECT_TRUE(audio::is_playing(sndMenuReject));
  EXPECT_EQ(screen.bible_status, card_face_owned);

  screen.selection = 1;
  run.press("accept");  // put away, and not put on again by the same press
  EXPECT_EQ(global.axe_card, card_owned);
  EXPECT_EQ(screen.active_cards, 2);
  // The same card that was refused above is now accepted, because the count has dropped from 3 to
  // 2.
  screen.selection = 3;
  run.press("accept");
  EXPECT_EQ(global.bible_card, card_equipped);
  EXPECT_EQ(screen.card_string, "Bible Card\nIncreases the area covered by the Bible subweapon.");
  run.step(30);
  run.shot("cards-three");
}

TEST(Cards, MoreThanThreeEquippedShowTheTrueCountAndOnlyComeOff) {
  PlayRun run;
  // Writing the states directly goes round the limit that the accept button keeps, giving 18
  // equipped cards.
  for (int index = 0; index < card_count; ++index) card_state(index) = card_equipped;
  objCardsMenu& screen = open_at_save_point(run);
  EXPECT_EQ(screen.active_string, "Active Cards: 18/3");
  // Taking a card off is allowed whatever the count; only putting one on checks it. The second
  // accept finds 17 equipped, still not below three, and is refused.
  run.press("accept");
  EXPECT_EQ(global.knife_card, card_owned);
  EXPECT_EQ(screen.active_string, "Active Cards: 17/3");
  run.press("accept");
  EXPECT_EQ(global.knife_card, card_owned) << "no room to put it on again";
}

TEST(Cards, LeavingThawsTheGameAndTheSavePointWritesTheNewStates) {
  // Each way out gets its own PlayRun, so the second verb can't pass on what the first one left
  // behind.
  for (const char* verb : {"cancel", "pause"}) {
    SCOPED_TRACE(verb);
    PlayRun run;
    global.kinship_card = card_owned;
    objCardsMenu& screen = open_at_save_point(run);
    screen.selection = 16;
    // Index 16 is the kinship card; it goes from owned to equipped here, and that change is what
    // the saved file must hold.
    run.press("accept");
    audio::stop_all();
    run.press(verb);
    // The screen is gone from the world once the press returns, so the reference to it must not be
    // used below.
    EXPECT_FALSE(run.world().exists(types::objCardsMenu));
    EXPECT_TRUE(audio::is_playing(sndPickupHeart));
    EXPECT_FALSE(run.world().exists(types::objPauseMenu)) << "the press stays with the screen";
    run.step(60);
    EXPECT_TRUE(run.hero_at_play());
    // Read from the store and not from the globals, which would hold the new state even if nothing
    // had been written.
    const auto saved = game_store().load(global.filename);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at("kinship_card").number(), card_equipped);
  }
}

TEST(Cards, WhatIsEquippedAtTheSavePointIsThereAfterARestart) {
  // Declared outside the inner block so that the folder outlives the first run and the second can
  // load from it.
  const ScratchFolder folder("cards-restart");
  {
    // The block ends this run before the next one starts, leaving the files in the folder to carry
    // the states over.
    PlayRun run(folder.path);
    // The two cards start in opposite states and both are flipped, so neither starting value could
    // pass for the saved one.
    global.kinship_card = card_owned;
    global.knife_card = card_equipped;
    objCardsMenu& screen = open_at_save_point(run);
    run.press("accept");  // the knife put away
    screen.selection = 16;
    run.press("accept");  // the kinship dove put on
    run.press("cancel");
    run.step(60);
  }
  PlayRun run(folder.path, PlayRun::Start::saved_game);
  ASSERT_TRUE(run.hero_at_play()) << run.room();
  EXPECT_EQ(global.kinship_card, card_equipped);
  EXPECT_EQ(global.knife_card, card_owned);
}

TEST(Cards, FromThePauseMenuEveryAcceptIsRefusedAndLeavingReturnsToCards) {
  PlayRun run;
  global.laurel_card = card_owned;
  run.line("room tstDoorsWide 200 192");
  run.step(5);
  run.press("pause");
  // Two presses go from row 0 of the pause menu to row 2, the Cards entry; the same row is
  // expected again after leaving.
  run.press("down");
  run.press("down");
  run.press("accept");
  run.step();
  objCardsMenuNoSelection* screen = run.world().first<objCardsMenuNoSelection>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->can_change);
  // Index 7 is the laurel card, owned with none equipped: there is room for it, so only can_change
  // being false explains the refusal.
  screen->selection = 7;
  audio::stop_all();
  run.press("accept");
  EXPECT_EQ(global.laurel_card, card_owned);
  EXPECT_TRUE(audio::is_playing(sndMenuReject));
  EXPECT_EQ(screen->card_string, "Laurel Card\nDoubles the amount of healing by the Laurel subweapon.");
  run.step(30);
  run.shot("cards-view-only");
  run.press("cancel");
  EXPECT_FALSE(run.world().exists(types::objCardsMenuNoSelection));
  // Exactly one pause menu: coming back must not stack a second one, and the game beneath stays
  // paused.
  ASSERT_EQ(run.world().count(types::objPauseMenu), 1);
  EXPECT_EQ(run.world().first<objPauseMenu>()->selection, 2);
  EXPECT_FALSE(run.hero_at_play());
}

TEST(Cards, BothScreensFitTheWidestAndTheNarrowestView) {
  // Modes 0 and 4 are the two ends of the aspect setting. The states are set before opening, so
  // the shot shows an equipped, an owned and unknown cards together.
  for (const int mode : {0, 4}) {
    PlayRun run;
    global.video_aspect = mode;
    global.knife_card = card_equipped;
    global.watch_card = card_owned;
    open_at_save_point(run);
    run.step(30);
    run.shot("cards-mode" + std::to_string(mode));
    // The cards screen is closed and given time to go before the shop is created, so the two don't
    // share a shot.
    run.press("cancel");
    run.step(60);
    global.gold = 777;
    run.world().create<objSalesMenu>(200, 192);
    run.step(3);
    run.shot("shop-mode" + std::to_string(mode));
  }
}

}  // namespace
