// The three skeletons' own rules: Creeper Bones provoked by any hit into a burst that is not counted, the Blood
// Skeleton melting, counted and standing up again, and Yorick's head; and that these and the sword-carriers keep
// going with no hero, far outside the room and at no width.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/types.h"
#include "enemies/creepers.h"
#include "enemies/enemy_fixture.h"
#include "enemies/swords.h"

namespace {

// Each test gets a fresh open room with the hero at x 100 and drives the skeletons in three ways:
// scrEnemyHurt strikes them, world.destroy ends them with their usual death effects, and
// world.remove takes them away with none. What follows is read from instance counts, and from
// global.savedata, where the bestiary entries are kept.
class CreepersTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmCreepers", open_room(60), 100, floor_y);
  }
};

TEST_F(CreepersTest, AnyHitProvokesCreeperBonesIntoABurstThatLeavesNoLootAndNoCount) {
  auto& creeper = *world.create<objEnemyCreeperBones>(500, floor_y);  // far beyond its temper
  step({}, 10);
  ASSERT_EQ(creeper.AI, objEnemyCreeperBones::CHILL);
  creeper.scrEnemyHurt(lash(0, 0, 1, 3));
  step({}, 3);
  EXPECT_EQ(creeper.AI, objEnemyCreeperBones::RUMBLE);
  // The Ref turns false once the creeper is gone, so the loop can wait for the burst without
  // touching a dead instance. The cap of 400 frames ends the wait if it never bursts.
  const Ref<objEnemyCreeperBones> alive = &creeper;
  int frames = 0;
  for (; frames < 400 && alive; ++frames) step({});
  EXPECT_FALSE(alive);
  EXPECT_GT(frames, 120);  // the whole rumble first
  const auto shards = world.all(objEnemyCreeperBonesBone::info());
  ASSERT_EQ(std::ssize(shards), objEnemyCreeperBones::shards);
  // Equal flights collapse in the set, so a size equal to the number of shards proves that no two
  // fly the same way, though all have speed 4.
  std::set<std::pair<double, double>> flights;
  for (const Instance* shard : shards) {
    const auto& bone = static_cast<const objEnemyCreeperBonesBone&>(*shard);
    EXPECT_NEAR(std::hypot(bone.xspeed, bone.yspeed), 4, 1e-9);
    EXPECT_EQ(bone.damage, 2);
    flights.insert({bone.xspeed, bone.yspeed});
  }
  EXPECT_EQ(std::ssize(flights), objEnemyCreeperBones::shards);
  EXPECT_FALSE(global.savedata.contains("bestiary40"));
  EXPECT_EQ(world.count(parItem::info()), 0);
}

TEST_F(CreepersTest, ACreeperKilledByWeaponsIsCountedAndAShardFliesOnThroughWalls) {
  auto& creeper = *world.create<objEnemyCreeperBones>(500, floor_y);
  creeper.scrEnemyHurt(lash(0, 0, 45));
  EXPECT_FALSE(creeper.alive());
  EXPECT_EQ(saved("bestiary40"), 1);
  auto& shard = *world.create<objEnemyCreeperBonesBone>(300, floor_y + 24);  // inside the floor
  const double x = shard.x, y = shard.y;
  step({}, 3);
  EXPECT_NEAR(shard.x, x + 3 * shard.xspeed, 1);  // whole pixels, the rest kept apart
  EXPECT_NEAR(shard.y, y + 3 * shard.yspeed, 1);
}

TEST_F(CreepersTest, ABloodSkeletonMeltsCountedWithoutLootAndStandsUpAgainHoweverItGoes) {
  // Both passes share one savedata: the kill brings bestiary41 to 1 and the clearing brings it to
  // 2. The collection stays at 1, since the kind is new only once.
  for (const bool killed : {true, false}) {
    auto& skeleton = *world.create<objEnemyBloodSkeleton>(300, floor_y);
    skeleton.image_xscale = -1;
    step({});
    const double x = skeleton.x;
    if (killed) {
      skeleton.scrEnemyHurt(lash(0, 0, 1));
    } else {
      world.destroy(skeleton);  // as a boss arena clears the room
    }
    // The skeleton is already gone here, without a frame stepped, so everything from now on goes
    // through counts and not through its reference.
    EXPECT_EQ(world.count(objEnemyBloodSkeleton::info()), 0);
    EXPECT_EQ(world.count(objEnemyBloodSkeletonMelted::info()), 1);
    EXPECT_EQ(world.count(types::objExplosion), 0);
    EXPECT_EQ(world.count(parItem::info()), 0);
    EXPECT_EQ(saved("bestiary41"), killed ? 1 : 2);
    int frames = 0;
    // This stops on the frame a skeleton stands again, which must come later than the puddle's own
    // frames.
    for (; frames < 300 && world.count(objEnemyBloodSkeleton::info()) == 0; ++frames) step({});
    EXPECT_GT(frames, objEnemyBloodSkeletonMelted::puddle_frames);
    auto* risen = world.first<objEnemyBloodSkeleton>();
    ASSERT_NE(risen, nullptr);
    EXPECT_EQ(risen->x, x);
    EXPECT_EQ(risen->image_xscale, -1);
    EXPECT_EQ(risen->hp, 1);
    EXPECT_EQ(world.count(objEnemyBloodSkeletonMelted::info()), 0);
    // Removed, not destroyed: a destroyed one would melt and be counted again, spoiling the next
    // pass.
    world.remove(*risen);
  }
  EXPECT_EQ(global.enemy_collection, 1);
}

TEST_F(CreepersTest, TwoBloodSkeletonsOnOneSpotStepApartAlongTheFloor) {
  auto& one = *world.create<objEnemyBloodSkeleton>(300, floor_y);
  auto& other = *world.create<objEnemyBloodSkeleton>(300, floor_y);
  step({});
  EXPECT_NE(one.x, other.x);
  EXPECT_EQ(one.y, floor_y);
  EXPECT_EQ(other.y, floor_y);
}

TEST_F(CreepersTest, YorickKicksHisHeadAboutAndHeadlessSwingsAboutWhereHeRose) {
  auto& yorick = *world.create<objEnemyYorick>(300, floor_y);
  // The head exists as soon as Yorick is created, before any frame, and special_id refers to it
  // until it is destroyed.
  objEnemyYorickHead* head = yorick.special_id.get();
  ASSERT_NE(head, nullptr);
  bool kicked = false;
  for (int frame = 0; frame < 120; ++frame) {
    step({});
    // The kick is remembered, because the head rises faster than 1 for only part of its flight.
    kicked = kicked || head->yspeed < -1;
  }
  EXPECT_TRUE(kicked);
  EXPECT_NE(yorick.x, yorick.xstart);  // after it
  head->scrEnemyHurt(lash(0, 0, 1));
  EXPECT_FALSE(yorick.special_id);
  EXPECT_EQ(world.count(types::objExplosion), 1);
  EXPECT_TRUE(global.savedata.empty());
  // The extremes start from where he stands now and must pass 8 pixels on both sides of his start:
  // below 292 and above 308.
  double least = yorick.x, most = yorick.x;
  for (int frame = 0; frame < 600; ++frame) {
    step({});
    least = std::min(least, yorick.x);
    most = std::max(most, yorick.x);
  }
  EXPECT_LT(least, yorick.xstart - 8);
  EXPECT_GT(most, yorick.xstart + 8);
}

TEST_F(CreepersTest, AHeadPastTheRoomsLeftEdgeIsSentBackNotHeld) {
  auto& head = *world.create<objEnemyYorickHead>(-10, floor_y);
  step({});
  // At 2 pixels a frame from -10 it gets no farther than -8, so an x below 0 shows that it was
  // turned back and not set onto the edge.
  EXPECT_LT(head.x, 0);
  EXPECT_EQ(head.xspeed, 2);
}

TEST_F(CreepersTest, NoneOfTheSkeletonsOrSwordsmenStallsWithNoHeroFarOutsideOrAtNoWidth) {
  world.remove(hero());
  for (const TypeRef kind :
       {types::objEnemyCreeperBones, types::objEnemyBloodSkeleton, types::objEnemyYorick, types::objEnemyBoneScimitar,
        types::objEnemyBoneClaymore, types::objEnemyDhuron, types::objEnemyFreddie}) {
    // One place lies in the room, one far beyond its top left and one far beyond its bottom right.
    // Nothing is expected of the result: the test passes if all 400 frames return, so an endless
    // search for a wall or floor would show as a hang.
    for (const Vec at : {Vec{300, floor_y}, Vec{-4000, -3000}, Vec{9000, 5000}}) {
      auto* made = static_cast<parEnemy*>(world.create(kind, at.x, at.y));
      // Set before the first step, so that no frame runs with a usable facing; a step of zero
      // width would never bring a search nearer its goal.
      made->image_xscale = 0;
      step({}, 400);
      for (Instance* left : world.all(parEnemy::info())) world.remove(*left);
      // A puddle left behind would raise a skeleton in the middle of the next round.
      for (Instance* left : world.all(objEnemyBloodSkeletonMelted::info())) world.remove(*left);
    }
  }
}

}  // namespace
