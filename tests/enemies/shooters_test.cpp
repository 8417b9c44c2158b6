// The shooting flyers' own rules: the Spirit's tougher gate, its three corner flights and three flames; the
// Gargoyle's fixed temper, its seven-gob volleys, how its gobs are turned and how they end, and its hop home; the
// Floating Skull's first float, its spray of bones and its flight home while out of sight.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "enemies/enemy_fixture.h"
#include "enemies/shooters.h"
#include "world/effects.h"

namespace {

class ShootersTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmShooters", open_room(60), 100, floor_y);
  }
  // Frames until the behaviour moves on from the step it is at.
  static int frames_of_step(parEnemy& enemy, const std::function<void()>& step_once) {
    const int at = enemy.ai_step;
    int frames = 0;
    // The frame in which ai_step changes is counted too. The cap turns a behaviour that never
    // moves on into a result of 2000, which fails the test instead of hanging it.
    for (; frames < 2000 && enemy.ai_step == at; ++frames) step_once();
    return frames;
  }
  int frames_of_step(parEnemy& enemy) {
    return frames_of_step(enemy, [this] { step({}); });
  }
};

TEST_F(ShootersTest, TheSpiritActsThroughAHurtOfTwoButNotThree) {
  auto& spirit = *world.create<objEnemyBlazingSpirit>(200, 100);
  // The hurt time drops before the behaviour is asked, so 4 is seen as 3 and holds the spirit,
  // then as 2 and lets it act. An ordinary enemy would wait for 1.
  spirit.i_frames = 4;
  step({});  // hurt time 3
  EXPECT_EQ(spirit.counter, 0);
  step({});  // 2
  EXPECT_EQ(spirit.counter, 1);
}

TEST_F(ShootersTest, TheSpiritSleepsASecondThenThriceFliesToACornerAndLetsOneFlameGo) {
  auto& spirit = *world.create<objEnemyBlazingSpirit>(200, 100);
  EXPECT_EQ(frames_of_step(spirit), 61);
  std::set<std::uint64_t> flames;
  int flights = 0;
  for (int frame = 0; frame < 3000 && spirit.ai_step < 7; ++frame) {
    const int before = spirit.ai_step;
    step({});
    // Steps 1, 3 and 5 are the flights, so going from an odd step to the next means an arrival.
    // The spirit need not reach the corner exactly: less than 32 pixels off on both axes will do.
    if (before % 2 == 1 && spirit.ai_step == before + 1) {
      ++flights;
      EXPECT_LT(std::fabs(spirit.x - spirit.dest_x), 32);
      EXPECT_LT(std::fabs(spirit.y - spirit.dest_y), 32);
    }
    // A flame is about for many frames; the set of serials counts it once however often it is
    // seen.
    for (Instance* one : world.all(objEnemyBlazingSpiritBullet::info())) flames.insert(one->serial());
  }
  EXPECT_EQ(flights, 3);
  EXPECT_EQ(flames.size(), 3u);
  // Step 7 has no length of its own: one more frame sends the spirit back to sleep.
  step({});
  EXPECT_EQ(spirit.AI, objEnemyBlazingSpirit::SLEEP);
}

TEST_F(ShootersTest, ASpiritAlreadyAtItsCornerFiresOnTheSameFrame) {
  // A view so small that its four corners are one point.
  world.view.width = world.view.height = 128;
  // The corners lie 64 pixels in from the view's edges, so in a view of 128 they all meet at 64,
  // 64. From 70, 70 the spirit is only 6 off on each axis, and the flight ends in its first frame.
  auto& spirit = *world.create<objEnemyBlazingSpirit>(70, 70);
  spirit.ai_step = 1;
  step({});
  EXPECT_EQ(spirit.ai_step, 2);
  EXPECT_EQ(spirit.dest_x, 64);
  EXPECT_EQ(spirit.dest_y, 64);
}

TEST_F(ShootersTest, TheSpiritsFlameGathersPaceTowardTheHeroAndBurnsOutInSight) {
  auto& flame = *world.create<objEnemyBlazingSpiritBullet>(300, 100);
  // The Ref turns false once the flame is gone, so it can still be asked after the flame's end.
  const Ref<objEnemyBlazingSpiritBullet> burning = &flame;
  EXPECT_NEAR(std::hypot(flame.xspeed, flame.yspeed), 1, 1e-9);
  EXPECT_LT(flame.xspeed, 0);
  EXPECT_GT(flame.yspeed, 0);
  step({}, 100);
  EXPECT_NEAR(std::hypot(flame.xspeed, flame.yspeed), 3, 0.1);
  flame.x = 200;  // kept in sight
  flame.y = 60;
  // With the 100 frames before, this makes 149; the flame burns out on the 150th.
  step({}, 49);
  EXPECT_TRUE(burning);
  step({});
  EXPECT_FALSE(burning);
  // Its end must leave no bestiary entry, not even the one under 9999 that an unnumbered enemy
  // leaves.
  EXPECT_TRUE(global.savedata.empty());
}

TEST_F(ShootersTest, AGargoyleFliesAboutForItsTemperPlusOneFramesEveryTime) {
  for (const int temper : {60, 240}) {
    auto& gargoyle = *world.create<objEnemyGargoyle>(200, 100);
    // Set by hand after creation, so the expected length is known: a temper of 60 gives 61 frames,
    // 240 gives 241. Both flights must give the same, so nothing of the first one's count may
    // carry over.
    gargoyle.personality = temper;
    for (const int flight : {1, 4}) {
      gargoyle.ai_step = flight;
      EXPECT_EQ(frames_of_step(gargoyle), temper + 1) << temper;
    }
    world.remove(gargoyle);
  }
}

TEST_F(ShootersTest, AGargoyleVolleyIsSevenGobsAtTheHeroAQuarterSecondApart) {
  auto& gargoyle = *world.create<objEnemyGargoyle>(300, 100);
  gargoyle.ai_step = 3;
  std::set<std::uint64_t> gobs;
  std::vector<int> at;
  int frames = frames_of_step(gargoyle, [&] {
    step({});
    for (Instance* one : world.all(objEnemyGargoyleBullet::info())) {
      // The insert succeeds only the first time a gob is seen, so the counter is noted once for
      // each, at its birth. The slack of 3 in height allows for one frame of flight.
      if (gobs.insert(one->serial()).second) {
        at.push_back(gargoyle.counter);
        EXPECT_NEAR(one->y, gargoyle.y - 8, 3);
      }
    }
    if (gargoyle.counter == 60) {
      EXPECT_EQ(gargoyle.frame(), 1);  // jaws held open
    }
  });
  EXPECT_EQ(frames, 120);
  // The seventh gob is due at 105 + 15 = 120, the frame that ends the volley, when the counter is
  // already back at 0.
  EXPECT_EQ(at, (std::vector<int>{30, 45, 60, 75, 90, 105, 0}));  // the last on the volley's final frame
}

TEST_F(ShootersTest, AGobIsTurnedToTheNearestQuarterAndEndsInAPuffWithNoLoot) {
  struct Case {
    double dx, dy;  // from the hero
    double angle;
  };
  // A gob below the hero flies up, at 90. The second starts 100 to the left and about 84 below, so
  // it flies at 40 degrees, nearer to 0 than to 90. The third comes from the right, at 180.
  for (const Case& each : std::vector<Case>{{0, 100, 90}, {-100, 100 * std::tan(to_radians(40)), 0}, {200, 0, 180}}) {
    auto& gob = *world.create<objEnemyGargoyleBullet>(hero().x + each.dx, hero().y + each.dy);
    EXPECT_NEAR(std::hypot(gob.xspeed, gob.yspeed), 3, 1e-9);
    EXPECT_EQ(gob.image_angle, each.angle) << each.dx << " " << each.dy;
    world.destroy(gob);
  }
  world.create<objEnemyGargoyleBullet>(300, 100)->scrEnemyHurt(lash(0, 0, 1));
  // The three gobs destroyed in the loop and this one leave a puff each, 3 + 1 = 4. No step has
  // run, so all are still there.
  EXPECT_EQ(world.count(objExplosionSmall::info()), 4);
  EXPECT_EQ(world.count(parItem::info()), 0);
  EXPECT_TRUE(global.savedata.empty());
}

TEST_F(ShootersTest, AGargoyleBackOverItsPerchHopsOntoIt) {
  auto& gargoyle = *world.create<objEnemyGargoyle>(300, floor_y);
  // Thirty frames let it settle on the floor, so that perch_y is its true resting height.
  step({}, 30);
  ASSERT_TRUE(gargoyle.on_ground());
  const double perch_y = gargoyle.y;
  gargoyle.x = 340;
  gargoyle.y = 120;
  // Step 7 is the flight home. It ends within 16 pixels of the starting x, 300, with a hop upward
  // at -4, and the fall after it brings the gargoyle down on its perch.
  gargoyle.ai_step = 7;
  frames_of_step(gargoyle);
  EXPECT_LT(std::fabs(gargoyle.x - 300), 16);
  EXPECT_EQ(gargoyle.yspeed, -4);
  step({}, 60);
  EXPECT_EQ(gargoyle.AI, objEnemyGargoyle::SIT);
  EXPECT_TRUE(gargoyle.on_ground());
  EXPECT_EQ(gargoyle.y, perch_y);
}

TEST_F(ShootersTest, ASkullsFirstFloatHeadsForTheRoomsCornerUntilItsFirstGoal) {
  auto& skull = *world.create<objEnemyFloatingSkull>(300, 100);
  skull.ai_step = 1;
  // No goal is chosen until frame 30, so for 29 frames the skull flies toward the unset 0, 0.
  step({}, 29);
  EXPECT_EQ(skull.dest_x, 0);
  EXPECT_EQ(skull.dest_y, 0);
  EXPECT_LT(skull.xspeed, 0);
  EXPECT_LT(skull.yspeed, 0);
  step({});
  EXPECT_LE(skull.dest_y, 112);  // the upper half of the view
  // The 30 frames already spent belong to the same float, so 90 are left of its 120.
  EXPECT_EQ(frames_of_step(skull) + 30, 120);
}

TEST_F(ShootersTest, ASkullSpraysEighteenLowBonesWithItsJawDropped) {
  auto& skull = *world.create<objEnemyFloatingSkull>(300, 100);
  skull.ai_step = 2;
  std::set<std::uint64_t> bones;
  const int frames = frames_of_step(skull, [&] {
    step({});
    for (auto* bone : world.all_of<objEnemyFloatingSkullBone>()) {
      if (bones.insert(bone->serial()).second) {
        EXPECT_EQ(bone->yspeed, -1.5);
      }
    }
    // The counter is still 0 on the frame in which the spitting begins, before the jaw has
    // dropped, so that frame is left out.
    if (skull.AI == objEnemyFloatingSkull::SPIT && skull.counter > 0) {
      EXPECT_EQ(skull.frame(), 1);
    }
  });
  EXPECT_EQ(frames, 180);
  EXPECT_EQ(bones.size(), 18u);
}

TEST_F(ShootersTest, ASkullOutOfSightWhileRestingFliesHomeAndCountsOnlyBackInSight) {
  auto& skull = *world.create<objEnemyFloatingSkull>(300, 100);
  hero().x = 300;
  skull.x = 600;
  step({});
  EXPECT_NEAR(std::hypot(skull.xspeed, skull.yspeed), 2, 1e-9);
  EXPECT_LT(skull.xspeed, 0);
  step({}, 130);
  EXPECT_EQ(skull.AI, objEnemyFloatingSkull::CHILL);
  // Of the 131 frames since it was moved, fewer than 50 are counted: those spent out of sight add
  // nothing to its rest.
  EXPECT_GT(skull.counter, 0);  // back in sight only a little while
  EXPECT_LT(skull.counter, 50);
}

}  // namespace
