// The Dragon Skull Cannon's own rules: its stacking, the band in which it sees the hero, its two volleys of three,
// and the flame at close range that never comes during a volley.
#include <gtest/gtest.h>

#include <set>

#include "enemies/cannon.h"
#include "enemies/enemy_fixture.h"
#include "world/effects.h"

namespace {

class CannonTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmCannons", open_room(60), 100, floor_y);
  }
  using Cannon = objEnemyDragonSkullCannon;
  void clear() {
    for (Instance* one : world.all(parEnemy::info())) world.remove(*one);
  }
};

TEST_F(CannonTest, StackedCannonsSettleIntoAColumnWithoutSinking) {
  auto& bottom = *world.create<Cannon>(300, floor_y);
  step({}, 30);
  const double ground = bottom.y;
  // One dropped from above settles on it and never sinks in; one placed 12 pixels above it (8 deep in it) is lifted
  // out at once, and one 8 above (12 deep) in two frames, while the lower one stays on the floor.
  for (const double start : {ground - 60, ground - 12, ground - 8}) {
    auto& top = *world.create<Cannon>(300, start);
    for (int frame = 0; frame < 60; ++frame) {
      step({});
      if (frame > 0 || start != ground - 8) {
        EXPECT_FALSE(world.meeting(top, top.x, top.y, Cannon::info())) << start << " " << frame;
      }
      EXPECT_EQ(bottom.y, ground) << start << " " << frame;
    }
    EXPECT_EQ(top.yspeed, 0);
    EXPECT_EQ(bottom.y, ground);
    EXPECT_LT(top.y, ground - 16);
    world.remove(top);
  }
}

TEST_F(CannonTest, ItSeesTheHeroOutToItsEyesightWithinABand32High) {
  struct Case {
    double across, above;
    bool sees;
  };
  for (const Case& each : std::vector<Case>{{0, 31, true}, {0, 32, false}, {1, 0, false}}) {
    // Farther from where he stands than its keenest eyesight, so it has not seen him before he is put in place.
    auto& cannon = *world.create<Cannon>(500, floor_y);
    step({}, 20);
    cannon.i_frames = 0;
    hero().x = cannon.x - cannon.eyesight - each.across;
    hero().y = cannon.y - each.above;
    hero().yspeed_accel = 0;  // he hangs where he is put
    step({});
    EXPECT_EQ(cannon.AI != Cannon::PATROL || cannon.ai_step > 0, each.sees) << each.across << " " << each.above;
    clear();
    enter("rmCannons", open_room(60), 100, floor_y);
  }
}

TEST_F(CannonTest, EachVolleyFiresThreeFireballsThatBurstSmallAndLeaveNoLoot) {
  auto& cannon = *world.create<Cannon>(300, floor_y);
  hero().x = 200;  // in its band, beyond its flame
  std::set<std::uint64_t> shots;
  int volleys = 0;
  for (int frame = 0; frame < 800 && cannon.ai_step < 5; ++frame) {
    const bool firing = cannon.AI == Cannon::MACHINEGUN;
    step({});
    volleys += !firing && cannon.AI == Cannon::MACHINEGUN;
    for (const Instance* shot : world.all(objEnemyDragonSkullBullet::info())) shots.insert(shot->serial());
  }
  EXPECT_EQ(volleys, 2);
  EXPECT_EQ(shots.size(), 6u);
  auto& fireball = *world.create<objEnemyDragonSkullBullet>(300, 100);
  fireball.scrEnemyHurt(lash(0, 0, 1));
  EXPECT_GE(world.count(objExplosionSmall::info()), 1);
  EXPECT_FALSE(world.exists(parItem::info()));
  EXPECT_FALSE(global.savedata.contains("bestiary9999"));
}

TEST_F(CannonTest, AHeroAtItsJawsDuringAVolleyGetsTheFlameOnlyInTheNextStare) {
  auto& cannon = *world.create<Cannon>(300, floor_y);
  step({});
  cannon.ai_step = 2;  // a volley, from its first frame whether or not it had already seen him
  cannon.counter = 0;
  hero().x = 270;
  step({});
  ASSERT_EQ(cannon.AI, Cannon::MACHINEGUN);
  int frames = 1;
  for (; frames < 200 && cannon.AI == Cannon::MACHINEGUN; ++frames) {
    EXPECT_FALSE(world.exists(objEnemyDragonSkullFlame::info())) << frames;
    hero().i_frames = 30;
    hero().x = 270;
    step({});
  }
  EXPECT_EQ(frames, 61);  // sixty frames of the volley, then the stare's first
  EXPECT_EQ(cannon.AI, Cannon::STARE);
  EXPECT_EQ(world.count(objEnemyDragonSkullFlame::info()), 1);
  EXPECT_EQ(cannon.startled, 59);
  EXPECT_EQ(cannon.image_index, Cannon::OPEN);
  // The flame stays at the jaws, takes any hit, and is gone when it has played.
  auto& flame = *world.first<objEnemyDragonSkullFlame>();
  const Ref<objEnemyDragonSkullFlame> burning = &flame;
  flame.scrEnemyHurt(lash(0, 0, 50, 1));
  EXPECT_TRUE(burning);
  step({}, 40);
  EXPECT_FALSE(burning);
}

}  // namespace
