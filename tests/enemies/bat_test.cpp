// The Vampire Bat's own rules: what wakes it, what it hangs from, and its wide turns.
#include <gtest/gtest.h>

#include "enemies/bat.h"
#include "enemies/enemy_fixture.h"

namespace {

// Hangs from the room's top wall, whose underside is y 16.
constexpr double hanging_y = 22;

class BatTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmBats", open_room(60), 100, floor_y);
  }
};

TEST_F(BatTest, ItWakesAfterASecondWithTheHeroNearOrAtOnceWithNothingToHangFrom) {
  // A low room: the hero stands at y 64, within reach below the ceiling.
  enter("rmBatsLow",
        {std::string(60, '#'), "#" + std::string(58, '.') + "#", "#" + std::string(58, '.') + "#",
         "#" + std::string(58, '.') + "#", "#" + std::string(58, '.') + "#", std::string(60, '#')},
        100, 48);
  struct Case {
    double across;
    double y;
    int flies_after;  // -1: still hanging after two seconds
  };
  const std::vector<Case> cases{{159, hanging_y, 60}, {160, hanging_y, -1}, {400, 40, 1}};
  for (const Case& each : cases) {
    auto& bat = *world.create<objEnemyBat>(hero().x + each.across, each.y);
    int frames = 0;
    for (; frames < 120 && bat.AI == objEnemyBat::PERCH; ++frames) step({});
    EXPECT_EQ(frames, each.flies_after < 0 ? 120 : each.flies_after) << each.across;
    world.remove(bat);
  }
}

TEST_F(BatTest, AWokenBatComesWhenTheHeroIsNear) {
  auto& bat = *world.create<objEnemyBat>(180, hanging_y + 40);  // within reach, nothing overhead: it flies
  step({}, 2);
  EXPECT_EQ(bat.AI, objEnemyBat::FLY);
  EXPECT_LT(bat.xspeed, 0);
  EXPECT_GT(bat.yspeed, 0);
}

TEST_F(BatTest, ItTurnsOnlyOnceTheHeroIsWellPastIt) {
  auto& bat = *world.create<objEnemyBat>(300, 120);
  hero().x = 500;
  step({});
  ASSERT_EQ(bat.image_xscale, 1);
  // The hero's place from the bat's, and the way it faces after the frame.
  for (const auto& [from_bat, faces] :
       std::vector<std::pair<double, double>>{{-20, 1}, {-28, 1}, {-36, -1}, {20, -1}, {36, 1}}) {
    hero().x = bat.x + from_bat;
    step({});
    EXPECT_EQ(bat.image_xscale, faces) << from_bat;
  }
}

TEST_F(BatTest, ItBouncesOffTheFloor) {
  auto& bat = *world.create<objEnemyBat>(300, 120);
  step({});
  bat.y = 203;  // its mask's foot touches the floor's top
  bat.yspeed = 1;
  world.remove(hero());
  step({});
  EXPECT_LT(bat.yspeed, 0);
  EXPECT_EQ(bat.y, 202);
}

}  // namespace
