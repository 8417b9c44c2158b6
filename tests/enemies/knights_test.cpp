// The knights' own rules: the Black Knight's hand-over to the Golden Armor and where it is kept back, the spear's
// short life, the Axe Knight standing still off screen, and the two axes.
#include <gtest/gtest.h>

#include "enemies/enemy_fixture.h"
#include "enemies/knights.h"

namespace {

class KnightsTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmKnights", open_room(60), 100, floor_y);
  }
};

TEST_F(KnightsTest, WithTheDashAKnightGivesWayToTheGoldenArmorExceptAtTheAltar) {
  for (const auto& [room, stays] :
       std::vector<std::pair<std::string, bool>>{{"rmKnights", false}, {"torCursedAltar", true}}) {
    enter(room, open_room(60), 100, floor_y);
    global.dash = true;
    world.create<objEnemyBlackKnight>(300, floor_y);
    EXPECT_EQ(world.count(objEnemyBlackKnight::info()), stays ? 1 : 0) << room;
    EXPECT_EQ(world.count(objEnemyGoldenArmor::info()), stays ? 0 : 1) << room;
  }
}

TEST_F(KnightsTest, TheChargingSpearLivesTwoFramesAndSoaksUpHits) {
  auto& knight = *world.create<objEnemyBlackKnight>(300, floor_y);
  knight.ai_step = objEnemyBlackKnight::CHARGE;
  knight.image_xscale = -1;
  step({});
  auto* spear = world.first<objEnemyBlackKnightSpear>();
  ASSERT_NE(spear, nullptr);
  spear->scrEnemyHurt(lash(0, 0, 5));
  EXPECT_TRUE(spear->alive());
  Ref<objEnemyBlackKnightSpear> first = spear;
  step({});
  EXPECT_TRUE(first);
  step({});
  EXPECT_FALSE(first);
  EXPECT_EQ(world.count(objEnemyBlackKnightSpear::info()), 2);  // a fresh one each frame of the charge
}

TEST_F(KnightsTest, AnAxeKnightOffScreenStandsStillButThrows) {
  auto& knight = *world.create<objEnemyAxeKnight>(700, floor_y);  // beyond the view's right edge
  step({}, 2);
  const double stood = knight.x;
  knight.counter = 0;
  for (int frame = 0; frame < 250 && knight.AI == Thrower::PACE; ++frame) step({});
  EXPECT_EQ(knight.x, stood);
  EXPECT_EQ(knight.AI, Thrower::THROW);
}

TEST_F(KnightsTest, TheLevelAxeComesBackAndTheLobbedOneRisesLittleOverALowHero) {
  auto& axe = *world.create<objEnemyAxeKnightAxe>(300, floor_y);
  EXPECT_EQ(axe.xspeed, -3);
  step({}, 121);
  EXPECT_GT(axe.xspeed, 0);  // on its way back
  auto& over = *world.create<objEnemyAxeKnightFallingAxe>(300, floor_y - 40);
  auto& level = *world.create<objEnemyAxeKnightFallingAxe>(300, floor_y + 40);
  EXPECT_EQ(over.yspeed, -2);
  EXPECT_EQ(level.yspeed, -6);
}

TEST_F(KnightsTest, TheClownChargesWithNoSpearAndStaysAClown) {
  global.dash = true;
  auto& clown = *world.create<objEnemyKillerToyClown>(300, floor_y);
  EXPECT_EQ(world.count(objEnemyGoldenArmor::info()), 0);
  clown.ai_step = objEnemyBlackKnight::CHARGE;
  step({}, 5);
  EXPECT_EQ(clown.AI, objEnemyBlackKnight::CHARGE);
  EXPECT_EQ(world.count(objEnemyBlackKnightSpear::info()), 0);
}

}  // namespace
