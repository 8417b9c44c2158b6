// The Raven's and the Ghost's own rules: the raven perches once and only in view; the ghost chases after lingering
// and drifts on when it hides again.
#include <gtest/gtest.h>

#include "enemies/beasts.h"
#include "enemies/beholder.h"
#include "enemies/eagle.h"
#include "enemies/enemy_fixture.h"
#include "enemies/ghost.h"
#include "enemies/raven.h"

namespace {

class FlyersTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmFlyers", open_room(60), 100, floor_y);
  }
};

TEST_F(FlyersTest, ARavenOutOfViewKeepsItsPerch) {
  auto& raven = *world.create<objEnemyRaven>(150, 100);
  world.view.x = 400;  // the raven lies left of the view, the hero within its eyesight
  step({}, 300);
  EXPECT_EQ(raven.AI, objEnemyRaven::PERCH);
  world.view.x = 0;
  step({}, 47);
  EXPECT_EQ(raven.AI, objEnemyRaven::FLY);
}

TEST_F(FlyersTest, ARavenSwoopsUntilItIsBackAboveItsStartAndNeverPerchesAgain) {
  auto& raven = *world.create<objEnemyRaven>(150, 100);
  raven.ai_step = 3;  // a swoop
  step({});
  ASSERT_EQ(raven.AI, objEnemyRaven::SWOOP);
  const double start = raven.y;
  double lowest = start;
  int frames = 0;
  for (; frames < 300 && raven.AI == objEnemyRaven::SWOOP; ++frames) {
    step({});
    lowest = std::max(lowest, raven.y);
  }
  EXPECT_GT(lowest, start + 40);  // a U down toward the hero and back up
  EXPECT_LT(raven.y, start + 4);
  step({});
  EXPECT_EQ(raven.AI, objEnemyRaven::FLY);
  EXPECT_EQ(raven.ai_step, 1);
}

TEST_F(FlyersTest, AGhostChasesAfterLingeringAndDriftsOnWhenItHides) {
  auto& ghost = *world.create<objEnemyGhost>(200, 150);
  step({}, 59);
  EXPECT_EQ(ghost.AI, objEnemyGhost::HIDE);
  step({});
  EXPECT_EQ(ghost.AI, objEnemyGhost::FLY);
  step({}, 30);
  EXPECT_LT(ghost.xspeed, 0);
  // Far off on both axes, out of the room (it may leave it): two seconds later it hides, still moving.
  ghost.x = hero().x - 600;
  ghost.y = hero().y - 700;
  step({}, 120);
  EXPECT_EQ(ghost.AI, objEnemyGhost::HIDE);
  const double drift = ghost.xspeed;
  EXPECT_NE(drift, 0);
  step({}, 10);
  EXPECT_EQ(ghost.xspeed, drift);
}

TEST_F(FlyersTest, TheEctoplasmLooksTheSameHidingAndChasing) {
  auto& ecto = *world.create<objEnemyEctoplasm>(200, 150);
  step({});
  EXPECT_EQ(ecto.sprite_index.name(), "sprEctoplasm");
  step({}, 70);
  EXPECT_EQ(ecto.AI, objEnemyGhost::FLY);
  EXPECT_EQ(ecto.sprite_index.name(), "sprEctoplasm");
}

TEST_F(FlyersTest, ABeholderInAWallWorksItsWayTowardItsStartThenRises) {
  auto& eye = *world.create<objEnemyBeholder>(300, 100);
  eye.x = 8;  // inside the left wall, level with its start
  step({});
  EXPECT_EQ(eye.x, 9);
  EXPECT_EQ(eye.y, 100);
  EXPECT_EQ(eye.yspeed, -3);
  for (int frame = 0; frame < 40 && !eye.place_free(eye.x, eye.y); ++frame) step({});
  EXPECT_TRUE(eye.place_free(eye.x, eye.y));
  EXPECT_LT(eye.x, 30);
}

TEST_F(FlyersTest, ABeholdersChargeEndsOnceItIsOffTheViewsSide) {
  auto& eye = *world.create<objEnemyBeholder>(300, 120);
  eye.ai_step = 2;  // a charge, facing right
  int frames = 0;
  for (; frames < 200 && eye.ai_step == 2; ++frames) step({});
  EXPECT_EQ(eye.ai_step, 3);
  EXPECT_GT(eye.x, world.view.rect().right());
  EXPECT_LT(eye.x, world.view.rect().right() + 4);
}

TEST_F(FlyersTest, ABirdWaitsAboveTheViewWhileEightOfItsCreaturesAreAbout) {
  global.area = area_courtyard;  // where a hunchback stays one
  std::vector<Instance*> crowd;
  for (int one = 0; one < 8; ++one) crowd.push_back(world.create<objEnemyGremlin>(200 + 30 * one, floor_y));
  auto& eagle = *world.create<objEnemyEagle>(200, 100);
  auto& harpy = *world.create<objEnemyHarpy>(260, 100);
  eagle.ai_step = harpy.ai_step = 1;  // off to fetch
  step({}, 400);
  // Gremlins count for both: the Eagle's hunchbacks include them.
  for (const Fetcher* bird : {static_cast<Fetcher*>(&eagle), static_cast<Fetcher*>(&harpy)}) {
    EXPECT_EQ(bird->AI, Fetcher::GET);
    EXPECT_LT(bird->y, world.view.y);
  }
  world.remove(*crowd.back());
  for (int frame = 0; frame < 400 && harpy.AI != Fetcher::CHILL; ++frame) step({});
  EXPECT_EQ(world.count(objEnemyGremlin::info()), 8);
  EXPECT_EQ(harpy.AI, Fetcher::CHILL);
}

}  // namespace
