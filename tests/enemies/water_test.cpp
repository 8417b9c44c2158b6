// The water kinds' own rules: the Fish-Man's late arrival and its return after every death, the Water Blobs it
// brings, and how a blob comes out and goes.
#include <gtest/gtest.h>

#include "assets/types.h"
#include "enemies/enemy_fixture.h"
#include "enemies/water.h"

namespace {

class WaterTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmWater", open_room(60), 100, floor_y);
  }

  // Water over a stretch of the room.
  void pool(double left, double top, int width, int height) {
    thing(objTestWater::info(), left, top, {0, 0, width - 1, height - 1});
  }
};

TEST_F(WaterTest, AFishManShowsUpASecondLateAndComesBackASecondAfterEachDeath) {
  auto& fish = *world.create<objEnemyFishman>(400, floor_y);
  EXPECT_EQ(fish.ai_step, 2);  // placed on land, it starts walking
  step({}, 59);
  EXPECT_NE(fish.x, 400);
  step({});
  EXPECT_NEAR(fish.x, 400, 1);  // and a step of the walk that went on while it was away
  EXPECT_EQ(fish.y, floor_y);
  for (int death = 0; death < 2; ++death) {
    auto& dying = *world.first<objEnemyFishman>();
    dying.scrEnemyHurt(lash(0, 0, 10));
    auto* next = world.first<objEnemyFishman>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &dying);
    step({}, 60);
    EXPECT_NEAR(next->x, 400, 1);
  }
  EXPECT_EQ(saved("bestiary3"), 2);
}

TEST_F(WaterTest, WithTheDashEachFishManBringsTwoBlobs) {
  global.dash = true;
  auto& fish = *world.create<objEnemyFishman>(400, floor_y);
  fish.on_room_start();
  EXPECT_EQ(world.count(objEnemyWaterBlob::info()), 2);
  for (const Instance* blob : world.all(objEnemyWaterBlob::info())) {
    EXPECT_GE(blob->xstart, 388);
    EXPECT_LE(blob->xstart, 412);
  }
}

TEST_F(WaterTest, ABlobPopsUpOnDryGroundButNotOutOfWaterAndSplashesHoweverItGoes) {
  pool(200, 150, 64, 60);
  auto& wet = *world.create<objEnemyWaterBlob>(230, 180);
  auto& dry = *world.create<objEnemyWaterBlob>(130, 180);
  step({});
  EXPECT_EQ(wet.AI, objEnemyWaterBlob::HIDE);  // 130 across from its spot: too far
  EXPECT_LT(dry.yspeed, -1);
  hero().x = 220;
  step({});
  EXPECT_EQ(wet.yspeed, 0);
  EXPECT_EQ(wet.ai_step, 1);
  const int drops = world.count(types::objSploosh);
  world.destroy(wet);  // with life left: no count, but a splash
  EXPECT_EQ(world.count(types::objSploosh), drops + 4);
  EXPECT_EQ(saved("bestiary26"), -1);
}

}  // namespace
