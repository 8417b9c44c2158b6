// The Dungeon played through its real doors: down from the courtyard's hall into the cells, where the spike run
// turns back a hero without the Dash Stone and is flown with it; the Legion's cell shutting its gates as the mass
// wakes; and the warden's panel, which falls only to a whip from the office side.
#include <gtest/gtest.h>

#include <string>

#include "assets/types.h"
#include "core/globals.h"
#include "world/castle_walk.h"

namespace {

// What the hero owns by the time he comes down into the cells: everything before the Dash Stone.
void begin_before_the_dash(CastleWalk& play) {
  play.driver().run_line("game normal");
  for (bool* owned : {&global.whip_aim, &global.slide, &global.morningstar, &global.walljump, &global.ground_pound,
                      &global.flame_whip, &global.dubble_jump, &global.ice_whip}) {
    *owned = true;
  }
}

TEST(DunTest, TheSpikeRunTurnsBackAHeroWithoutTheDashAndIsFlownWithIt) {
  CastleWalk play;
  begin_before_the_dash(play);
  play.driver().run_line("room conConnectionHallH 200 128");
  play_stages(play, {{"conConnectionHallH", {{360}}, 1}, {"dunDungeonLobby", {{360}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "dunHoldingCellsSouth");
  // On the drain's lip, under the vault too low to jump in, he can only walk off into the spikes.
  ASSERT_TRUE(play.walk({{150}})) << play.hero().x << ", " << play.hero().y;
  EXPECT_NEAR(play.hero().y, 144, 6);
  for (int frames = 0; frames < 240; ++frames) play.frame("right jump");
  EXPECT_EQ(play.room(), "dunHoldingCellsSouth");
  EXPECT_LT(play.hero().x, 700);
  // With the Dash Stone, back on the lip, he flies the whole run to the stair's door.
  global.dash = true;
  ASSERT_TRUE(play.walk({{150}})) << play.hero().x << ", " << play.hero().y;
  for (int frames = 0; frames < 300 && play.room() == "dunHoldingCellsSouth"; ++frames) play.frame("right dash");
  for (int frames = 0; frames < 60; ++frames) play.frame("");
  EXPECT_EQ(play.room(), "dunDungeonStaircaseSouth");
  EXPECT_EQ(play.hero().y, 400);
}

TEST(DunTest, TheLegionsCellShutsItsGatesWhenTheMassWakesAndItsKeepersWaitForTheChargedWhip) {
  CastleWalk play;
  begin_before_the_dash(play);
  global.dash = true;
  play.driver().run_line("room dunDungeonStaircaseEast 60 144");
  play_stages(play, {{"dunDungeonStaircaseEast", {}, -1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "dunLegionCell");
  EXPECT_NEAR(play.hero().x, 352, 8);
  EXPECT_EQ(play.world().count(types::objEnemyDhuron), 0);
  EXPECT_EQ(play.world().count(types::objCandle), 0);
  ASSERT_TRUE(play.wake(types::objSpawnerGranfalloon, 200));
  EXPECT_TRUE(play.shut_in());
}

TEST(DunTest, TheWardensPanelHoldsAgainstTheHallAndFallsToTheWhipFromTheOffice) {
  CastleWalk play;
  begin_before_the_dash(play);
  global.dash = true;
  play.driver().run_line("room conConnectionHallJ 200 128");
  play_stages(play, {{"conConnectionHallJ", {{360}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "dunWardensOffice");
  // From the hall's side the panel stands before him, and the whip does nothing to it.
  for (int frames = 0; frames < 120; ++frames) play.frame(frames % 16 == 0 ? "right attack" : "right");
  EXPECT_LT(play.hero().x, 160);
  EXPECT_EQ(play.world().count(types::objOneWay), 1);
  // From the office, the panel falls and the hall is joined.
  play.driver().run_line("room dunWardensOffice 700 176");
  ASSERT_TRUE(play.walk({{200}})) << play.hero().x << ", " << play.hero().y;
  for (int frames = 0; frames < 60 && play.world().count(types::objOneWay) > 0; ++frames) {
    play.frame(frames % 16 == 0 ? "left attack" : "");
  }
  EXPECT_EQ(play.world().count(types::objOneWay), 0);
  ASSERT_TRUE(play.leave(-1));
  EXPECT_EQ(play.room(), "conConnectionHallJ");
}

}  // namespace
