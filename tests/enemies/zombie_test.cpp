// The risers' own rules: goo without a hero, stalking only counts near him, and the whip's threat.
#include <gtest/gtest.h>

#include "enemies/enemy_fixture.h"
#include "enemies/zombie.h"

namespace {

class ZombieTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmRisers", open_room(60), 100, floor_y);
  }

  // Only ai_step is set, before the riser has run a frame; AI stays as creation left it. The
  // default 150 lies 50 from the hero at 100, well within the 176 at which the goo counts.
  template <class T>
  T& riser_at_step(int step, double x = 150) {
    auto& riser = *world.create<T>(x, floor_y);
    riser.ai_step = step;
    return riser;
  }
};

TEST_F(ZombieTest, WithNoHeroTheGooStaysGoo) {
  world.remove(hero());
  auto& zombie = *world.create<objEnemyZombie>(150, floor_y);
  step({}, 300);
  EXPECT_EQ(zombie.AI, Riser::APPEAR);
  EXPECT_EQ(zombie.goo_time, 0);
}

TEST_F(ZombieTest, TheGooCountsOnlyWhileTheHeroIsNearThenRises) {
  // One pixel decides: 176 from the hero the goo counts, at 177 it does not. It gains one a frame,
  // so 61 steps make 61.
  auto& far = *world.create<objEnemyZombie>(100 + 177, floor_y);
  auto& near = *world.create<objEnemyZombie>(100 + 176, floor_y);
  step({}, 61);
  EXPECT_EQ(far.goo_time, 0);
  EXPECT_EQ(near.goo_time, 61);
  // The cap of 100 frames ends the loop if the goo never rises; the expectation after it then
  // fails.
  for (int frame = 0; frame < 100 && near.ai_step == 0; ++frame) step({});
  EXPECT_EQ(near.ai_step, 1);
  EXPECT_EQ(far.ai_step, 0);
}

TEST_F(ZombieTest, AStalkCountsOnlyFramesNearTheHero) {
  auto& zombie = riser_at_step<objEnemyZombie>(Riser::STALK, 100 + 400);
  zombie.personality = 0;  // so that it stays where it is
  step({}, 200);
  EXPECT_EQ(zombie.ai_step, Riser::STALK);
  EXPECT_EQ(zombie.counter, 0);
}

TEST_F(ZombieTest, TheWhipBesideARiserEndsTheRushOrForTheSwampThingTheStalk) {
  struct Case {
    const char* what;
    // A reference, so the loops below move and read the riser in the world and not a copy.
    Riser& riser;
    int step_after;
  };
  // The Swamp Thing's rush ignores the whip; its stalk skips the rush.
  std::vector<Case> cases{
      {"rushing zombie", riser_at_step<objEnemyZombie>(Riser::DASH), Riser::MELT},
      {"rushing mudman", riser_at_step<objEnemyMudman>(Riser::DASH), Riser::MELT},
      {"stalking swamp thing", riser_at_step<objEnemySwampThing>(Riser::STALK), Riser::MELT},
      {"rushing swamp thing", riser_at_step<objEnemySwampThing>(Riser::DASH), Riser::DASH},
      {"stalking zombie", riser_at_step<objEnemyZombie>(Riser::STALK), Riser::STALK},
  };
  for (Case& each : cases) {
    each.riser.x = hero().x + 40;
    each.riser.personality = 0;
  }
  whip(hero().x, 0);  // out, above everything
  step({});
  for (const Case& each : cases) EXPECT_EQ(each.riser.ai_step, each.step_after) << each.what;
}

TEST_F(ZombieTest, ASwampThingWhoseStalkEndsAsTheWhipComesOutGoesBackToGoo) {
  auto& swamp = riser_at_step<objEnemySwampThing>(Riser::STALK, hero().x + 40);
  swamp.personality = 0;
  // With the counter at 89 the stalk's own end and the whip fall in the same frame. That frame
  // leaves ai_step at 4, and the next one sends AI back to APPEAR.
  swamp.counter = 89;
  whip(hero().x, 0);
  step({});
  EXPECT_EQ(swamp.ai_step, 4);
  step({});
  EXPECT_EQ(swamp.AI, Riser::APPEAR);
}

TEST_F(ZombieTest, TheMeltEndsWithItsPictureAndTheGooRisesAgain) {
  auto& zombie = riser_at_step<objEnemyZombie>(Riser::MELT);
  int frames = 0;
  // The step in which MELT is left is counted too; 6 / 0.15 alone gives 40.
  for (; frames < 200 && zombie.ai_step == Riser::MELT; ++frames) step({});
  EXPECT_EQ(frames, 41);  // six pictures at 0.15 a frame, from the frame it began
  EXPECT_EQ(zombie.AI, Riser::APPEAR);
  EXPECT_EQ(zombie.ai_step, 0);
  EXPECT_EQ(zombie.sprite_index.name(), "sprZombieGoo");
}

}  // namespace
