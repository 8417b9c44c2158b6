// The beasts' own rules: the hand-over to the stronger kin and where it is kept back, the Gremlin's restless
// animation, the frogs' head start and the slimes' weights.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "enemies/beasts.h"
#include "enemies/enemy_fixture.h"

namespace {

// Every test starts in an open room 60 columns wide with the hero standing at x 100, so the x
// given to a beast fixes its distance from him. A test creates its beasts, steps the world by
// whole frames where time matters, and reads their public fields directly.
class BeastsTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmBeasts", open_room(60), 100, floor_y);
  }
};

TEST_F(BeastsTest, TheLeopardAndTheHunchbackGiveWayToTheirKinExceptWhereKept) {
  struct Case {
    const char* room;
    int area;
    bool dash, thunder;
    int leopards, hellhounds, hunchbacks, gremlins;
  };
  // Only the second row expects both kin. The first has neither flag set; the last three set one
  // flag each, in a room or area where the weaker beast still stays.
  const std::vector<Case> cases{
      {"rmBeasts", area_entrance, false, false, 1, 0, 1, 0},     {"rmBeasts", area_entrance, true, true, 0, 1, 0, 1},
      {"entDiningRoom", area_entrance, true, false, 1, 0, 1, 0}, {"rmBeasts", area_courtyard, false, true, 1, 0, 1, 0},
      {"rmBeasts", area_gallery, false, true, 1, 0, 1, 0},
  };
  // Entering the room anew clears the beasts of the case before. The globals must be set before
  // the creates: no frame is stepped before the count, so the hand-over has to be done by then.
  for (const Case& each : cases) {
    enter(each.room, open_room(60), 100, floor_y);
    global.area = each.area;
    global.dash = each.dash;
    global.thunder_whip = each.thunder;
    world.create<objEnemyBlackLeopard>(200, floor_y);
    world.create<objEnemyHunchback>(260, floor_y);
    // A lookup by type also finds instances of derived types, so comparing the type records'
    // addresses counts just the exact kind.
    const auto exactly = [&](const TypeInfo& type) {
      int found = 0;
      for (const Instance* one : world.all(type)) found += &one->type() == &type;
      return found;
    };
    EXPECT_EQ(exactly(objEnemyBlackLeopard::info()), each.leopards) << each.room << " " << each.area;
    EXPECT_EQ(exactly(objEnemyHellhound::info()), each.hellhounds) << each.room;
    EXPECT_EQ(exactly(objEnemyHunchback::info()), each.hunchbacks) << each.room << " " << each.area;
    EXPECT_EQ(exactly(objEnemyGremlin::info()), each.gremlins) << each.room << " " << each.area;
  }
  EXPECT_TRUE(global.savedata.empty());  // the replaced ones died no death
}

TEST_F(BeastsTest, AGremlinAnimatesWhileHurtAndUnderTheStopwatch) {
  auto& gremlin = *world.create<objEnemyGremlin>(200, floor_y);
  auto& hunchback = *world.create<objEnemyHunchback>(260, floor_y);
  step({});
  gremlin.i_frames = hunchback.i_frames = 30;
  global.timestop = 9;
  step({});  // the frame's animation comes before the hurt stops it
  const double gremlin_frame = gremlin.image_index, hunchback_frame = hunchback.image_index;
  // With the one before, 21 frames have been stepped, fewer than the 30 of i_frames, so both are
  // compared while still hurt.
  step({}, 20);
  EXPECT_NE(gremlin.image_index, gremlin_frame);
  EXPECT_EQ(hunchback.image_index, hunchback_frame);
}

TEST_F(BeastsTest, FrogsStartTheirWaitAtDifferentCounts) {
  // The set drops equal counts, so two different values among the eight frogs are enough. They are
  // read at creation, before a frame can change them.
  std::set<int> starts;
  for (int frog = 0; frog < 8; ++frog) starts.insert(world.create<objEnemyFrog>(200 + 20 * frog, floor_y)->counter);
  EXPECT_GT(starts.size(), 1u);
  for (const int start : starts) EXPECT_LE(start, 50);
}

TEST_F(BeastsTest, AStrawberrySlimeFallsFourTimesAsHardAsABlueberry) {
  std::map<int, double> fall;
  // Slimes are made until four different flavors have turned up; a repeated flavor just overwrites
  // its own entry.
  while (fall.size() < 4) {
    auto& slime = *world.create<objEnemySlime>(300, 100);
    fall[slime.flavor] = slime.yspeed_accel;
    world.remove(slime);
  }
  EXPECT_DOUBLE_EQ(fall[0], 0.1);
  EXPECT_DOUBLE_EQ(fall[3], 0.4);
}

TEST_F(BeastsTest, AKillerMirrorLiesStillUntilTheHeroComesNearAndThenNeverRests) {
  auto& far = *world.create<objEnemyKillerMirror>(100 + 160, 120);  // in the air, where nothing holds it
  auto& near = *world.create<objEnemyKillerMirror>(100 + 100, floor_y);
  step({}, 30);
  EXPECT_FALSE(far.active);
  EXPECT_EQ(far.y, 120);
  EXPECT_TRUE(near.active);
  hero().x = 20;  // he walks away: it stays awake
  int hops = 0;
  double last_speed = 0;
  for (int frame = 0; frame < 300; ++frame) {
    step({});
    // A hop is counted only on the frame the speed turns from zero or falling to rising, so a long
    // rise counts once.
    hops += near.yspeed < 0 && last_speed >= 0;
    last_speed = near.yspeed;
    EXPECT_NE(near.ai_step, 0) << "its rest is over as soon as it begins";
  }
  EXPECT_GE(hops, 3);
}

}  // namespace
