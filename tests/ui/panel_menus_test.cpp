// The panel menus: pause and resume, the quit question both ways, the boss-rush pause and the difficulty.
#include <gtest/gtest.h>

#include "assets/sounds.h"
#include "core/display/aspect.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "hero/tovin.h"
#include "platform/audio/mixer.h"
#include "ui/panel_menus.h"
#include "ui/screen_run.h"

namespace {

// A room with the hero at play, paused the way the game pauses: a picture of the last frame, then the menu.
template <class Menu>
Menu* pause(ScreenRun& run) {
  run.line("box 25 14 200 192");
  run.line("spawn objTovin 200 192");
  run.step(20);
  global.screen_sprite = aspect_screen_sprite_from_surface();
  return run.world().create<Menu>(0, 0);
}

bool hero_at_play(ScreenRun& run) { return run.world().exists(objTovin::info()); }

template <class Menu>
Menu* menu(ScreenRun& run) {
  return run.world().first<Menu>();
}

TEST(PanelMenus, EachMarksItsRowAndStopsAtItsEnds) {
  ScreenRun run;
  pause<objPauseMenu>(run);
  EXPECT_FALSE(hero_at_play(run));
  run.step(12);
  run.shot("pause-menu");
  EXPECT_EQ(menu<objPauseMenu>(run)->menu_string, "[[ Resume ]\nInventory\nCards\nBestiary\nQuit");
  audio::stop_all();
  run.press({"up"});
  EXPECT_FALSE(audio::is_playing(sndWeaponWhip));
  for (int row = 0; row < 6; ++row) run.press({"down"});
  EXPECT_EQ(menu<objPauseMenu>(run)->menu_string, "Resume\nInventory\nCards\nBestiary\n[[ Quit ]");
  run.shot("pause-menu-quit-marked");
}

TEST(PanelMenus, PauseOrCancelResumesWhateverIsMarked) {
  for (const char* verb : {"pause", "cancel"}) {
    SCOPED_TRACE(verb);
    ScreenRun run;
    pause<objPauseMenu>(run);
    run.step(1);  // chosen before the panel is full: still taken
    run.press({"down"});
    run.press({verb});
    EXPECT_FALSE(run.world().exists(objPauseMenu::info()));
    EXPECT_TRUE(hero_at_play(run));
    EXPECT_FALSE(global.screen_sprite);
    EXPECT_TRUE(audio::is_playing(sndPickupHeart));
  }
}

TEST(PanelMenus, NoComesBackToThePauseWithQuitMarkedAndYesEndsTheGame) {
  ScreenRun run;
  pause<objPauseMenu>(run);
  for (int row = 0; row < 4; ++row) run.press({"down"});
  run.press({"accept"});
  ASSERT_TRUE(run.world().exists(objQuitMenu::info()));
  EXPECT_FALSE(hero_at_play(run));
  run.step(12);
  run.shot("quit-menu");
  EXPECT_EQ(menu<objQuitMenu>(run)->menu_string, "Quit Game?\n\n[[ No ]\nYes");

  // Cancel with accept in the same frame: cancel alone, one pause menu, Quit marked.
  audio::stop_all();
  run.press({"cancel", "accept"});
  EXPECT_EQ(run.world().count(objPauseMenu::info()), 1);
  EXPECT_EQ(menu<objPauseMenu>(run)->selection, 4);
  EXPECT_EQ(menu<objPauseMenu>(run)->menu_width, 0.1);
  EXPECT_TRUE(audio::is_playing(sndPickupHeart));
  EXPECT_TRUE(audio::is_playing(sndMenuPause));

  run.press({"accept"});
  run.step(1);
  run.press({"down"});
  run.press({"accept"});
  EXPECT_FALSE(run.world().exists(objQuitMenu::info()));
  // Back to the start-up chain: the hero is gone, unsaved.
  EXPECT_TRUE(run.world().all_frozen_or_not(objTovin::info()).empty());
}

TEST(PanelMenus, TheBossRushPauseShowsTheRecordOverTheWholeView) {
  ScreenRun run;
  global.boss_rush = true;
  pause<objPauseMenuBossRush>(run);
  run.step(12);
  run.shot("pause-boss-rush");
  EXPECT_EQ(menu<objPauseMenuBossRush>(run)->record_string, "Record = --:--:--\n$----");
  EXPECT_EQ(menu<objPauseMenuBossRush>(run)->menu_string, "\n[[ Resume ]\nQuit");
  run.press({"down"});
  run.press({"down"});
  run.press({"accept"});
  run.step(1);
  ASSERT_TRUE(run.world().exists(objQuitMenu::info()));
  run.press({"accept"});
  EXPECT_EQ(menu<objPauseMenuBossRush>(run)->selection, 1);
  global.boss_rush = false;
}

TEST(PanelMenus, TheDifficultyHasToBeChosenAndClosesNoShutterBehindIt) {
  ScreenRun run;
  run.line("box 25 14 200 192");
  run.line("spawn objTovin 200 192");
  // The closing shutter that the file select leaves on its way to a new game.
  run.world().create<objFadeOutShutter>(0, 0);
  run.world().create<objDifficultyMenu>(0, 0);
  EXPECT_TRUE(run.world().all_frozen_or_not(objFadeOutShutter::info()).empty());
  run.step(12);
  run.shot("difficulty");
  for (const char* ignored : {"cancel", "pause", "map"}) run.press({ignored});
  ASSERT_TRUE(run.world().exists(objDifficultyMenu::info()));
  struct Case {
    std::vector<const char*> moves;
    int spiciness;
  };
  for (const Case& each : {Case{{}, 0}, Case{{"down"}, 1}, Case{{"down", "down", "down"}, 2}, Case{{"up"}, 0}}) {
    if (!run.world().exists(objDifficultyMenu::info())) run.world().create<objDifficultyMenu>(0, 0);
    for (const char* move : each.moves) run.press({move});
    run.press({"accept"});
    EXPECT_FALSE(run.world().exists(objDifficultyMenu::info()));
    EXPECT_EQ(global.savedata["spiciness"].number(), each.spiciness);
    EXPECT_TRUE(hero_at_play(run));
    EXPECT_FALSE(run.world().exists(objFadeOutShutter::info()));
  }
}

}  // namespace
