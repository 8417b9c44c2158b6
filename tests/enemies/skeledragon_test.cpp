// The Skele-Dragon's own rules: it waits to be seen, lays thirteen vertebrae as it comes out, and when the head
// dies the neck bursts from the head outward.
#include <gtest/gtest.h>

#include "enemies/enemy_fixture.h"
#include "enemies/skeledragon.h"

namespace {

class SkeledragonTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmDragon", open_room(60), 300, floor_y);
  }
};

TEST_F(SkeledragonTest, ItWaitsUntilSeenThenLaysItsNeckAsItComesOut) {
  auto& head = *world.create<objEnemySkeledragon>(40, 120);
  world.view.x = 200;  // it lies left of the view
  step({}, 100);
  EXPECT_EQ(head.x, 40);
  EXPECT_EQ(world.count(objEnemySkeledragonSegment::info()), 0);
  world.view.x = 0;
  for (int frame = 0; frame < 200 && head.AI == objEnemySkeledragon::EMERGE; ++frame) step({});
  EXPECT_EQ(head.x, 40 + 108);
  EXPECT_EQ(world.count(objEnemySkeledragonSegment::info()), 13);
  EXPECT_EQ(head.AI, objEnemySkeledragon::CHILL);
}

TEST_F(SkeledragonTest, WhenTheHeadDiesTheNeckBurstsFromTheHeadOutward) {
  auto& head = *world.create<objEnemySkeledragon>(40, 120);
  for (int frame = 0; frame < 200 && head.AI == objEnemySkeledragon::EMERGE; ++frame) step({});
  ASSERT_EQ(world.count(objEnemySkeledragonSegment::info()), 13);
  const double head_x = head.x;
  head.scrEnemyHurt(lash(0, 0, 100));
  EXPECT_EQ(saved("bestiary12"), 1);
  int frames = 0;
  double last_burst_apart = 0;
  while (world.count(objEnemySkeledragonSegment::info()) > 0 && frames < 200) {
    std::vector<std::pair<Ref<objEnemySkeledragonSegment>, double>> before;
    for (auto* segment : world.all_of<objEnemySkeledragonSegment>()) before.emplace_back(segment, segment->x);
    step({});
    ++frames;
    for (const auto& [segment, at_x] : before) {
      if (segment) continue;
      const double apart = std::fabs(at_x - head_x);
      EXPECT_GE(apart, last_burst_apart);
      last_burst_apart = apart;
    }
  }
  EXPECT_EQ(world.count(objEnemySkeledragonSegment::info()), 0);
  EXPECT_NEAR(frames, 108, 2);
  EXPECT_EQ(saved("bestiary9999"), -1);  // the vertebrae count nothing
}

}  // namespace
