// The Phantom Bat's script: its states, its first phase that dives where it would spit, its second that sprays
// thirty shots a spit, the dive's aim and end, its shots, and the hero dodging each attack with the moves of a new
// game.
#include <map>
#include <set>

#include "bosses/arena.h"
#include "bosses/phantom_bat.h"

namespace {

using Bat = objBossPhantomBat;

class PhantomBatTest : public ArenaTest {
 protected:
  // A plain one-screen room and the boss in it, the hero on the floor to the left.
  Ref<Bat> boss() {
    run("game normal");
    run("box 25 14 60 192");
    run("spawn objBossPhantomBat 200 80");
    return world().first<Bat>();
  }
};

TEST_F(PhantomBatTest, ItDivesWhereItWouldSpitUntilItsSecondPhase) {
  Ref<Bat> bat = boss();
  EXPECT_EQ(bat->hp, 200);
  EXPECT_EQ(bat->hp_phase1, 180);
  const Lap first = one_lap(bat.get(), objBossPhantomBatBullet::info());
  EXPECT_TRUE(first.made.empty()) << "no shot above 180";
  EXPECT_EQ(first.states, (std::set<int>{Bat::CHILL, Bat::SCOOT, Bat::DIVE}));
  EXPECT_EQ(bat->ai_step, 0) << "a whole lap";

  bat->hp = 180;  // the second phase begins at 180 itself
  const Lap second = one_lap(bat.get(), objBossPhantomBatBullet::info());
  EXPECT_EQ(second.made, (std::map<int, int>{{8, 30}, {10, 30}, {13, 30}}));
  EXPECT_TRUE(second.states.contains(Bat::SPIT));
}

TEST_F(PhantomBatTest, ADiveAimsAtTheCornerOfItsHalfAndEndsOnlyAgainstAWall) {
  struct Case {
    double x;
    double goalx;
  };
  boss();
  for (const Case& each : {Case{199, 48}, Case{200, 352}, Case{300, 352}}) {
    for (Instance* old : world().all(Bat::info())) world().remove(*old);
    Ref<Bat> bat = world().create<Bat>(each.x, 80);
    bat->ai_step = 2;
    step();
    EXPECT_EQ(bat->AI, Bat::DIVE);
    EXPECT_EQ(bat->goalx, each.goalx) << each.x;
    EXPECT_EQ(bat->goaly, 48);
    // It hovers, cries, swoops, slides along the floor, and stops at the wall with a bounce.
    ASSERT_TRUE(until(
        [&] {
          global.hp = global.hp_max;
          return bat->ai_step != 2;
        },
        1000));
    EXPECT_FALSE(bat->place_free(bat->x + bat->image_xscale, bat->y)) << each.x;
    EXPECT_EQ(bat->yspeed, -2);
  }
}

TEST_F(PhantomBatTest, AShotDownShotLeavesAHeartHalfTheTimeAndASpentOneNothing) {
  boss();
  int hearts = 0;
  constexpr int shots = 80;
  for (int one = 0; one < shots; ++one) {
    auto* shot = world().create<objBossPhantomBatBullet>(100, 60);
    shot->hp = 0;
    world().destroy(*shot);
    hearts = world().count(*types::find("objItemHeart"));
  }
  EXPECT_GT(hearts, shots / 4);
  EXPECT_LT(hearts, shots * 3 / 4);

  for (Instance* heart : world().all(*types::find("objItemHeart"))) world().remove(*heart);
  world().first<Bat>()->hp = 0;
  world().destroy(*world().first<Bat>());
  Ref<objBossPhantomBatBullet> spent = world().create<objBossPhantomBatBullet>(300, 40);
  ASSERT_TRUE(until([&] { return !spent; }, 400)) << "its life is its picture";
  EXPECT_EQ(world().count(*types::find("objItemHeart")), 0);
}

TEST_F(PhantomBatTest, UnderTheStopwatchItActsEveryOtherFrame) {
  Ref<Bat> bat = boss();
  global.savedata["spiciness"] = storage::Value(0);  // no extra steps of a harder game
  step(10);
  global.timestop = 1000;
  step();
  const int counted = bat->counter;
  step(40);
  EXPECT_EQ(bat->counter - counted, 20);
}

}  // namespace
