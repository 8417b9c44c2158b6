// The intro: the walk, the pose, the prologue and the closing shutter; and in a new game its wait for the
// difficulty.
#include <gtest/gtest.h>

#include "assets/music.h"
#include "assets/sprites/screens/intro.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "hero/tovin.h"
#include "platform/audio/mixer.h"
#include "ui/intro.h"
#include "ui/panel_menus.h"
#include "ui/screen_run.h"

namespace {

objIntroTovin* intro(ScreenRun& run) { return run.world().first<objIntroTovin>(); }

TEST(Intro, WalksInStrikesAPoseAndClosesAfterFiveHundredFrames) {
  ScreenRun run;
  global.boss_rush = true;
  run.enter("rmNewBossRush");
  const double start = intro(run)->x;
  run.step(2);
  EXPECT_TRUE(audio::is_playing(bgmFanfarePrologue));
  run.step(148);
  run.shot("intro-walk-boss-rush");
  EXPECT_NEAR(intro(run)->x, start - 150, 1);
  EXPECT_EQ(intro(run)->record_string, "Record = --:--:--\n$----");
  run.step(160);
  EXPECT_EQ(intro(run)->hspeed, 0);
  EXPECT_EQ(intro(run)->sprite_index, sprIntroTovinPose);
  run.step(40);
  EXPECT_EQ(intro(run)->frame(), 1);
  run.shot("intro-pose-boss-rush");
  run.step(160);
  EXPECT_TRUE(run.world().all_frozen_or_not(objFadeOutShutter::info()).size() == 1);
  // The shutter closes, opens again on the run's first room, and the scene is over.
  run.step(120);
  EXPECT_TRUE(run.world().all_frozen_or_not(objFadeOutShutter::info()).empty());
  EXPECT_EQ(run.room(), "bosBossRush0");
  EXPECT_EQ(intro(run), nullptr);
  EXPECT_EQ(run.world().all().size(), run.world().all_frozen_or_not(Instance::info()).size());
  global.boss_rush = false;
}

// As a new game's room begins: the intro first, then the hero and the difficulty that the game makes.
TEST(Intro, InANewGameWaitsForTheDifficultyAndHoldsTheHeroUntilItsEnd) {
  ScreenRun run;
  run.line("box 25 14 200 192");
  auto* scene = run.world().create<objIntroTovin>(360, 192);
  run.line("spawn objTovin 48 192");
  run.world().create<objDifficultyMenu>(0, 0);
  run.step(100);
  EXPECT_EQ(scene->x, 360);
  run.press({"down"});
  run.press({"accept"});
  EXPECT_EQ(global.savedata["spiciness"].number(), 1);
  run.step(100);
  EXPECT_LT(scene->x, 300);
  EXPECT_TRUE(audio::is_playing(bgmFanfarePrologue));
  EXPECT_FALSE(run.world().exists(objTovin::info()));
  run.step(520);
  EXPECT_TRUE(run.world().all_frozen_or_not(objFadeOutShutter::info()).empty());
  EXPECT_TRUE(run.world().exists(objTovin::info()));
}

}  // namespace
