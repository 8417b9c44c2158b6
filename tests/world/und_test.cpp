// The Underground Mine played through its real doors: down from the halls by the first shaft, along the rails to the
// treasure cavern's Morning Star, through the collapse it breaks, over the aqueduct to Medusa, who shuts her gates
// until she falls; and the aqueduct's walls and sluices that only the claws and the far side open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/types.h"
#include "core/globals.h"
#include "world/castle_walk.h"

namespace {

// Closes an upgrade's message box with presses until play goes on.
void close_message(CastleWalk& play) {
  for (int frames = 0; frames < 120 && play.world().exists(types::objMessageBox); ++frames) {
    play.frame(frames % 40 == 35 ? "accept" : "");
  }
}

// Walks off a ledge at x and, holding back against the way he walked, falls straight down the open column there
// until he stands.
void fall_at(CastleWalk& play, double x) {
  const int dir = x > play.hero().x ? 1 : -1;
  ASSERT_TRUE(play.walk({{x, Leg::drop}}));
  for (int frames = 0; frames < 8; ++frames) play.frame(dir > 0 ? "left" : "right");
  for (int frames = 0; frames < 240 && !(play.on_ground() && play.hero().yspeed == 0); ++frames) play.frame("");
}

TEST(UndergroundMineTest, TheWayThroughTakesTheMorningStarAndBeatsMedusaInHerCavern) {
  CastleWalk play;
  play.driver().run_line("game normal");
  // He comes down with what the Entrance Hall and the lab gave him: the Dynamic Strike and the slide.
  global.whip_aim = true;
  global.slide = true;
  play.driver().run_line("room conConnectionHallB 300 128");
  ASSERT_TRUE(play.walk({{40}}));
  ASSERT_TRUE(play.leave(-1));

  const std::vector<Stage> down{
      // West along the head gallery and down through the shaft's stages to the rails.
      {"undMineShaftA", {{168, Leg::drop}, {200, Leg::drop}, {140, Leg::drop}}, 1},
      {"undSlimeTunnel", {{1150}}, 1},
      {"undMineShaftB", {{370}}, 1},
      {"undNorthTunnel", {{780}}, 1},
      // Up the lift frame's first stages to the treasure cavern's gallery.
      {"undMineShaftC", {{100, Leg::hop}, {190, Leg::hop}, {370}}, 1},
  };
  ASSERT_NO_FATAL_FAILURE(play_stages(play, down));

  ASSERT_EQ(play.room(), "undTreasureCavern");
  ASSERT_TRUE(play.walk({{200}}));
  for (int frames = 0; frames < 30 && !global.morningstar; ++frames) play.frame("");
  EXPECT_TRUE(global.morningstar);
  close_message(play);
  // The new whip breaks the heavy stones by the dais, and the hoard behind them is his.
  const int hearts = global.hearts_max;
  ASSERT_TRUE(play.walk({{330}, {345}}));
  close_message(play);
  EXPECT_EQ(global.hearts_max, hearts + 5);
  ASSERT_TRUE(play.walk({{40}}));
  ASSERT_TRUE(play.leave(-1));

  // Off the gallery's lip, straight down the open column beside the lift frame to the shaft's foot.
  ASSERT_EQ(play.room(), "undMineShaftC");
  fall_at(play, 232);
  EXPECT_GT(play.hero().y, 600);
  ASSERT_TRUE(play.walk({{370}}));
  ASSERT_TRUE(play.leave(1));

  // The save point takes his first touch; the whip would open the warp menu, so he keeps it still here.
  ASSERT_EQ(play.room(), "undUndergroundMineSave");
  play.whip = false;
  ASSERT_TRUE(play.walk({{200}, {370}}));
  play.whip = true;
  EXPECT_EQ(std::string(global.save_room.name()), "undUndergroundMineSave");
  ASSERT_TRUE(play.leave(1));

  // Through the rubble the Morning Star breaks, and down the open side of the fallen shaft.
  ASSERT_EQ(play.room(), "undCollapsePoint");
  ASSERT_TRUE(play.walk({{200}}));
  EXPECT_LT(play.world().count(types::objBlockMorningstar), 4);
  fall_at(play, 264);
  EXPECT_GT(play.hero().y, 380);
  ASSERT_TRUE(play.walk({{370}}));
  ASSERT_TRUE(play.leave(1));
  // Along the aqueduct's broken deck.
  ASSERT_EQ(play.room(), "undLowerAqueduct");
  ASSERT_TRUE(play.walk({{1180}})) << "stuck at " << play.hero().x << ", " << play.hero().y;
  ASSERT_TRUE(play.leave(1)) << "no way out from " << play.hero().x << ", " << play.hero().y;

  ASSERT_EQ(play.room(), "undEnchantmentCavern");
  EXPECT_NEAR(play.hero().x, 48, 12);
  // The statue stands within her sight of either arrival: she wakes as he comes in, and the gates stand between each
  // door and the floor, at every height he can reach.
  ASSERT_TRUE(play.wake(types::objSpawnerMedusa, 200)) << play.hero().x;
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_TRUE(play.shut_in());
  // Beaten, she leaves the way open to the aqueduct.
  ASSERT_TRUE(play.beat(types::objBossMedusa, types::objSpawnerMedusa));
  EXPECT_EQ(play.world().count(types::objGate), 0);
  EXPECT_EQ(global.savedata["bestiary_boss1"].number(), 1);
  ASSERT_TRUE(play.walk({{360}}));
  ASSERT_TRUE(play.leave(1));
  EXPECT_EQ(play.room(), "undAqueduct");
}

TEST(UndergroundMineTest, TheRubbleHoldsAgainstTheLeatherWhip) {
  CastleWalk play;
  play.driver().run_line("game normal");
  global.whip_aim = true;
  play.driver().run_line("room undCollapsePoint 16 80");
  for (int frames = 0; frames < 200; ++frames) play.frame(frames % 16 == 0 ? "right attack" : "right");
  EXPECT_LT(play.hero().x, 192);
  EXPECT_EQ(play.world().count(types::objBlockMorningstar), 4);
}

TEST(UndergroundMineTest, OnlyTheClawsClimbTheAqueductFromItsFoot) {
  for (const bool claws : {false, true}) {
    SCOPED_TRACE(claws);
    CastleWalk play;
    play.driver().run_line("game normal");
    global.walljump = claws;
    play.driver().run_line("room undAqueduct 264 1376");
    // The script puts him down before the room is entered, so he is set at the foot once it has.
    play.hero().x = 264;
    play.hero().y = 1376;
    double highest = play.hero().y;
    // Against the east face, jumping and pushing off it again and again.
    for (int frames = 0; frames < 900; ++frames) {
      const int beat = frames % 40;
      play.frame(beat < 3 ? "left jump" : beat < 30 ? "right jump" : "right");
      if (play.room() == "undAqueduct") highest = std::min(highest, play.hero().y);
    }
    if (claws) {
      EXPECT_LT(highest, 800);
    } else {
      EXPECT_GT(highest, 1300);
    }
  }
}

TEST(UndergroundMineTest, TheSluicesOpenOnlyToAWhipFromTheEast) {
  for (const bool from_east : {false, true}) {
    SCOPED_TRACE(from_east);
    CastleWalk play;
    play.driver().run_line("game normal");
    // West of the sluice, on the landing below it, or east of it on the gallery from the catacombs' hall.
    play.driver().run_line(from_east ? "room undAqueductChamber 250 80" : "room undAqueductChamber 196 80");
    for (int frames = 0; frames < 60; ++frames) play.frame("");
    const std::string side = from_east ? "left" : "right";
    for (int frames = 0; frames < 60; ++frames) play.frame(frames % 20 == 0 ? side + " attack" : "");
    EXPECT_EQ(play.world().count(types::objOneWay), from_east ? 0 : 1);
  }
}

}  // namespace
