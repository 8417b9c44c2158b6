// The cursed walkers' own rules: the glass ghost's shards, as it is hurt and as it breaks, and how they fly; the
// mummy's bandages and their wave; the Burning Man's flames and how long they burn.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/sprites/enemies/ghosts.h"
#include "enemies/cursed.h"
#include "enemies/enemy_fixture.h"
#include "world/effects.h"

namespace {

class CursedTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmCursed", open_room(60), 100, floor_y);
  }
  int shards() const { return world.count(objEnemyStainedGlass::info()); }
  void clear() {
    for (Instance* one : world.all(parEnemy::info())) world.remove(*one);
  }
};

TEST_F(CursedTest, TheGhostShedsTwoShardsAtTheEndOfAHurtWhileFewerThanTwelveExist) {
  for (const auto& [before, after] : std::vector<std::pair<int, int>>{{0, 2}, {11, 12}, {12, 12}}) {
    auto& ghost = *world.create<objEnemyStainedGlassGhost>(300, floor_y);
    for (int shard = 0; shard < before; ++shard) world.create<objEnemyStainedGlass>(200, 60);
    ghost.scrEnemyHurt(lash(0, 0, 1, 10));
    step({}, 8);
    EXPECT_EQ(shards(), before) << before;
    step({});
    EXPECT_EQ(shards(), after) << before;
    clear();
  }
}

TEST_F(CursedTest, TheGhostBreaksIntoTwoMoreShardsHoweverItGoes) {
  // Killed with the room full of glass, and cleared away with life left: two more each time, the count only once.
  for (const bool killed : {true, false}) {
    auto& ghost = *world.create<objEnemyStainedGlassGhost>(300, floor_y);
    for (int shard = 0; shard < 12; ++shard) world.create<objEnemyStainedGlass>(200, 60);
    if (killed) {
      ghost.scrEnemyHurt(lash(0, 0, 64));
    } else {
      world.destroy(ghost);
    }
    EXPECT_EQ(shards(), 14) << killed;
    EXPECT_EQ(saved("bestiary8"), 1) << killed;
    clear();
  }
}

TEST_F(CursedTest, TheGhostCracksAndQuickensWithItsLife) {
  struct Case {
    double life;
    Sprite stage;
    double animation, walkspeed;
  };
  for (const Case& each : std::vector<Case>{{64, sprStainedGlassGhostA, 1, 0.4},
                                            {49, sprStainedGlassGhostA, 1, 0.4},
                                            {48, sprStainedGlassGhostB, 1.25, 0.6},
                                            {32, sprStainedGlassGhostC, 1.5, 0.8},
                                            {16, sprStainedGlassGhostD, 2, 1},
                                            {1, sprStainedGlassGhostD, 2, 1}}) {
    auto& ghost = *world.create<objEnemyStainedGlassGhost>(300, floor_y);
    ghost.hp = each.life;
    step({});
    EXPECT_EQ(ghost.sprite_index, each.stage) << each.life;
    EXPECT_EQ(ghost.image_speed, each.animation) << each.life;
    EXPECT_EQ(ghost.walkspeed, each.walkspeed) << each.life;
    clear();
  }
}

TEST_F(CursedTest, AShardBurstsAwayHangsThenFliesAtTheHeroAndOnlyThenLeavesWithTheView) {
  auto& shard = *world.create<objEnemyStainedGlass>(300, 100);
  const Ref<objEnemyStainedGlass> alive = &shard;
  EXPECT_GT(shard.xspeed, 0);  // away from the hero on the left
  shard.personality = 2;
  while (shard.ai_step == 0) step({});
  EXPECT_EQ(shard.xspeed, 0);
  EXPECT_EQ(shard.yspeed, 0);
  // Hanging out of sight, it waits.
  shard.x = 600;
  step({}, 29);
  EXPECT_TRUE(alive);
  EXPECT_EQ(shard.xspeed, 0);
  step({});  // its 30th frame: at the hero
  EXPECT_NEAR(std::hypot(shard.xspeed, shard.yspeed), 3, 1e-9);
  EXPECT_LT(shard.xspeed, 0);
  step({}, 30);
  EXPECT_TRUE(alive);  // out of sight, but only 60 frames into its flight
  step({}, 2);
  EXPECT_FALSE(alive);
}

TEST_F(CursedTest, AShardOrAFlameShotDownRollsTheLootButCountsAsNoKind) {
  world.create<objEnemyStainedGlass>(300, 100)->scrEnemyHurt(lash(0, 0, 1));
  world.create<objEnemyBurningManBullet>(300, floor_y)->scrEnemyHurt(lash(0, 0, 1));
  EXPECT_EQ(world.count(objExplosion::info()), 2);
  EXPECT_EQ(saved("bestiary9999"), 2);
  EXPECT_EQ(global.enemy_collection, 0);
}

TEST_F(CursedTest, TheMummyThrowsOnceInSightAndItsBandageRidesAWaveOfTheRoom) {
  auto& mummy = *world.create<objEnemyMummyMan>(700, floor_y);  // out of sight
  step({}, 120);
  EXPECT_FALSE(world.exists(objEnemyMummyManWrap::info()));
  mummy.x = 300;
  step({});
  ASSERT_EQ(world.count(objEnemyMummyManWrap::info()), 1);
  EXPECT_EQ(mummy.counter, 0);
  auto& wrap = *world.first<objEnemyMummyManWrap>();
  EXPECT_NEAR(wrap.ystart, mummy.y, 8);
  for (int frame = 0; frame < 20; ++frame) {
    step({});
    EXPECT_NEAR(wrap.y, wrap.ystart + 24 * std::cos(wrap.x / 32), 1e-9);
  }
  EXPECT_NEAR(wrap.x, wrap.xstart - 40, 1e-9);  // at the hero, 2 pixels a frame
  step({}, 69);
  EXPECT_EQ(mummy.counter, 89);
  step({});  // the next, a second and a half after the first
  EXPECT_EQ(mummy.counter, 0);
}

TEST_F(CursedTest, TheBurningManLeavesOneFlameAStrideAndEachBurnsSixteenFlickers) {
  auto& man = *world.create<objEnemyBurningMan>(200, floor_y);
  man.image_xscale = 1;
  int most = 0;
  for (int frame = 0; frame < 200; ++frame) {
    step({});
    most = std::max(most, world.count(objEnemyBurningManBullet::info()));
  }
  EXPECT_GE(most, 2);
  // Held on its flame stride, it lights no second flame on the same spot.
  clear();
  auto& still = *world.create<objEnemyBurningMan>(300, floor_y);
  still.walkspeed = 0;
  for (int frame = 0; frame < 30; ++frame) {
    still.image_index = objEnemyBurningMan::flame_frame;
    step({});
  }
  EXPECT_EQ(world.count(objEnemyBurningManBullet::info()), 1);
  clear();
  auto& flame = *world.create<objEnemyBurningManBullet>(300, floor_y);
  const Ref<objEnemyBurningManBullet> burning = &flame;
  int frames = 0;
  for (; frames < 2000 && burning; ++frames) step({});
  EXPECT_TRUE(global.savedata.empty());  // it goes out with no death
  const double loop = 4 / 0.25;          // four pictures at its rate
  EXPECT_NEAR(frames, 16 * loop, 2);
}

}  // namespace
