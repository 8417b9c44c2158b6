// The Tower Bridge played through its real doors: up the gatehouse stair, over the royal bridge, through the save
// tower and the east barbican to the hall beyond; and the area's locks, each tried with and without what opens it.
#include <gtest/gtest.h>

#include <string>

#include "castle_walk.h"

namespace {

// Into a room at a point of a new game, and still until the arrival's blackout has passed.
void enter(CastleWalk& play, const std::string& room, int x, int y) {
  play.driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
  for (int frames = 0; frames < 40; ++frames) play.frame("");
}

// The hero as he first comes to the bridge, climbing with the Claws and leaping with the Leap Stone.
void come_from_the_ruins(CastleWalk& play) {
  play.driver().run_line("game normal");
  global.walljump = true;
  global.dubble_jump = true;
}

TEST(TowerBridgeTest, OverTheRoyalBridgeThroughTheSaveTowerToTheHallBeyond) {
  CastleWalk play;
  come_from_the_ruins(play);
  enter(play, "towBridgeAccess", 16, 160);
  play_stages(play, {{"towBridgeAccess", {{360}}, 1}, {"towRoyalBridge", {{600}, {1200}, {1800}, {2380}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "towTowerBridgeSave");
  // The gate tower is safe, and its save point takes the first touch.
  ASSERT_TRUE(play.rest_at(200));
  EXPECT_EQ(std::string(global.save_room.name()), "towTowerBridgeSave");
  EXPECT_EQ(global.hp, global.hp_max);
  ASSERT_TRUE(play.walk({{370}}));
  play.whip = true;
  // Over the drawbridge, hopping its ditch's cracked plank rather than diving through it.
  play_stages(play, {{"towTowerBridgeSave", {}, 1}, {"towConnectionAccessEast", {{340}}, 1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.room(), "conConnectionHallI");
  EXPECT_NEAR(play.hero().x, 16, 12);
  EXPECT_EQ(play.hero().y, 128);
}

TEST(TowerBridgeTest, EachLockGivesOnlyToWhatOpensIt) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    {
      // The south tower's niche: the life vessel is frozen in, and only the Frost Whip breaks the ice.
      CastleWalk play;
      come_from_the_ruins(play);
      global.ice_whip = owned;
      global.current_whip = owned ? whip_frost : whip_leather;
      enter(play, "towSouthTowerClimb", 120, 272);
      const int life = global.hp_max;
      play.walk({{40}});
      EXPECT_EQ(global.hp_max > life, owned) << play.hero().x;
    }
    {
      // The east tower's crown: the heart behind the storm-scorched stones gives only to the Thunder Whip.
      CastleWalk play;
      come_from_the_ruins(play);
      global.thunder_whip = owned;
      global.current_whip = owned ? whip_thunder : whip_leather;
      enter(play, "towEastTowerClimb", 200, 272);
      play.walk({{268}});
      EXPECT_EQ(play.hero().x > 250, owned) << play.hero().x;
    }
    {
      // The barbican's drawbridge: a dive through its cracked plank drops him into the ditch below.
      CastleWalk play;
      come_from_the_ruins(play);
      global.ground_pound = owned;
      enter(play, "towConnectionAccessEast", 192, 144);
      for (int frames = 0; frames < 10; ++frames) play.frame("jump");
      for (int frames = 0; frames < 62; ++frames) play.frame(frames >= 2 && frames < 5 ? "down jump" : "");
      EXPECT_EQ(play.hero().y > 170, owned) << play.hero().y;
    }
  }
}

TEST(TowerBridgeTest, TheSallyPortOpensOnlyFromTheClockTowersSide) {
  {
    // From the east tower's top the bricked wall stands, whip it as he may.
    CastleWalk play;
    come_from_the_ruins(play);
    enter(play, "towConnectionAccessNorth", 16, 112);
    play.walk({{380}});
    EXPECT_EQ(play.room(), "towConnectionAccessNorth");
    EXPECT_LT(play.hero().x, 272);
  }
  {
    // From the clock tower's hall the whip knocks it through, and the way on to the east tower is open.
    CastleWalk play;
    come_from_the_ruins(play);
    enter(play, "towConnectionAccessNorth", 384, 144);
    play_stages(play, {{"towConnectionAccessNorth", {{100}}, -1}});
    if (HasFatalFailure()) return;
    EXPECT_EQ(play.room(), "towEastTowerClimb");
  }
}

}  // namespace
