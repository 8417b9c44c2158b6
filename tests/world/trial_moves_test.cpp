// A hurtable walker's way back: the search finds the way from where he stands to a place he stood, over what hurts
// rather than through it, and played by the walker's own buttons it brings him there unhurt; a place in the wall has
// no way.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "world/castle_walk.h"

namespace {

TEST(TrialMovesTest, TheWayBackToWhereHeStoodCrossesTheGearBayOnTheRimsAboveTheSpikes) {
  CastleWalk play;
  play.hurtable = true;
  play.driver().run_line("game normal");
  global.whip_aim = global.slide = global.walljump = global.dubble_jump = true;
  play.driver().run_line("room cloGearBay 340 16");
  play.driver().run_line("room cloGearBay 340 128");
  for (int frames = 0; frames < 40; ++frames) play.frame("");
  ASSERT_EQ(play.hero().y, 128);
  // The crow of the loft is sent away: the way is of the room.
  for (Instance* crow : play.world().all(types::objEnemyBlueCrow)) play.world().destroy(*crow);
  global.hp = global.hp_max;

  RouteGoal in_the_wall;
  in_the_wall.stand = Place{200, 8};
  EXPECT_FALSE(trial::find_way_again(play, in_the_wall, -1));

  RouteGoal west_floor;
  west_floor.stand = Place{60, 128};
  ASSERT_TRUE(trial::find_way_again(play, west_floor, -1)) << play.hero().x << ", " << play.hero().y;
  EXPECT_NEAR(play.hero().x, 60, 16);
  EXPECT_EQ(play.hero().y, 128);
  EXPECT_EQ(play.hits, 0) << "the way runs over the wheels' rims, never down among the spikes";
  EXPECT_EQ(play.room(), "cloGearBay");
}

}  // namespace
