// The Castle Ruins played through their real doors: the crossway's end, the save chapel and the stair down into
// the tomb where the Mummy Man's coffins wake; and the area's locks, each tried with and without what opens it.
#include <gtest/gtest.h>

#include <string>

#include "castle_walk.h"

namespace {

// Into a room at a point of a new game, and still until the arrival's blackout has passed.
void enter(CastleWalk& play, const std::string& room, int x, int y) {
  play.driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
  for (int frames = 0; frames < 40; ++frames) play.frame("");
}

TEST(RuinsTest, FromTheCrosswayThroughTheSaveChapelDownIntoTheTombsShutChamber) {
  CastleWalk play;
  play.driver().run_line("game normal");
  enter(play, "ruiCrossway", 2300, 96);
  play_stages(play, {{"ruiCrossway", {{2360}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "ruiCastleRuinsSave");
  // The chapel is safe, and its save point takes the first touch.
  ASSERT_TRUE(play.rest_at(200));
  EXPECT_EQ(std::string(global.save_room.name()), "ruiCastleRuinsSave");
  EXPECT_EQ(global.hp, global.hp_max);
  // Past the save point with the whip put away, lest it open the warp menu; then down the sandstone stair, past
  // the Stone Man, to the tomb's door at its foot.
  ASSERT_TRUE(play.walk({{370}}));
  play.whip = true;
  play_stages(play, {{"ruiCastleRuinsSave", {}, 1}, {"ruiTombAccess", {{340, Leg::drop}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "ruiTomb");
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_EQ(play.hero().y, 192);
  // The gates stand parked until he nears the master coffin; then the fight wakes and shuts him in.
  EXPECT_TRUE(play.shut_in());
  EXPECT_TRUE(global.boss_music);
}

TEST(RuinsTest, EachLockGivesOnlyToWhatOpensIt) {
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned);
    {
      // The crossway's gallery: the fire-blackened stones burn only under the Flame Whip.
      CastleWalk play;
      play.driver().run_line("game normal");
      global.flame_whip = owned;
      global.current_whip = owned ? whip_flame : whip_leather;
      enter(play, "ruiCrosswayAccess", 920, 96);
      // Whipping as he goes, and hopping what still stands.
      play.walk({{1190}});
      EXPECT_EQ(play.room() == "ruiCrossway", owned);
    }
    // Cracked slabs: the fallen hall's over its burial niche, and the armory's gallery over the forge that holds
    // the Flame Whip.
    struct Slabs {
      const char* room;
      int x, y;
      int below;  // he is through once he stands lower than this
    };
    for (const Slabs& slabs : {Slabs{"ruiLowerRuins", 176, 208, 240}, Slabs{"ruiRuinedArmory", 64, 80, 120}}) {
      SCOPED_TRACE(slabs.room);
      CastleWalk play;
      play.driver().run_line("game normal");
      global.ground_pound = owned;
      enter(play, slabs.room, slabs.x, slabs.y);
      // Up, let go, and down with a fresh press of the jump in the air.
      for (int frames = 0; frames < 10; ++frames) play.frame("jump");
      for (int frames = 0; frames < 62; ++frames) play.frame(frames >= 2 && frames < 5 ? "down jump" : "");
      EXPECT_EQ(play.hero().y > slabs.below, owned);
    }
    {
      // The tomb's bridge: the broken span is a leap only the Leap Stone makes.
      CastleWalk play;
      play.driver().run_line("game normal");
      global.dubble_jump = owned;
      enter(play, "ruiTombBridge", 330, 96);
      // From the deck's end, and again near the top of the jump with a fresh press.
      for (int frames = 0; frames < 20; ++frames) play.frame("right jump");
      for (int frames = 0; frames < 2; ++frames) play.frame("right");
      for (int frames = 0; frames < 40; ++frames) play.frame("right jump");
      for (int frames = 0; frames < 30; ++frames) play.frame("");
      EXPECT_EQ(play.hero().x > 448 && play.hero().y < 120, owned) << play.hero().x << ", " << play.hero().y;
    }
  }
}

}  // namespace
