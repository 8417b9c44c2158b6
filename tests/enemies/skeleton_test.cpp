// The skeletons' own rules: the eyesight, the number of bones in a throw, the jump out of a hazard, and what their
// three projectiles do.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "enemies/enemy_fixture.h"
#include "enemies/skeleton.h"

namespace {

class objTestSpikes : public parHazard {
  DECLARE_TYPE(objTestSpikes, parHazard)
};
OBJECT_TYPE(objTestSpikes);

class SkeletonTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmSkeletons", open_room(60), 100, floor_y);
  }
};

TEST_F(SkeletonTest, ItWaitsUntilTheHeroIsWithinItsEyesight) {
  for (const double apart : {239.0, 240.0}) {
    auto& skeleton = *world.create<objEnemySkeleton>(hero().x + apart, floor_y);
    step({}, 200);
    EXPECT_EQ(skeleton.ai_step > 0, apart < 240) << apart;
    world.remove(skeleton);
  }
}

TEST_F(SkeletonTest, AThrowLetsGoOneBoneForEachCountPastTwo) {
  for (const int stop_point : {2, 3, 5}) {
    auto& skeleton = *world.create<objEnemySkeleton>(300, floor_y);
    skeleton.ai_step = 2;  // a throw
    step({});
    ASSERT_EQ(skeleton.AI, objEnemySkeleton::THROW);
    skeleton.stop_point = stop_point;
    std::set<std::uint64_t> bones;  // the first ones fall out of sight before the last is thrown
    for (int frame = 0; frame < 600 && skeleton.ai_step == 2; ++frame) {
      step({});
      for (const Instance* bone : world.all(objEnemySkeletonBone::info())) bones.insert(bone->serial());
    }
    EXPECT_EQ(std::ssize(bones), stop_point - 1) << stop_point;
    world.remove(skeleton);
    for (Instance* bone : world.all(objEnemySkeletonBone::info())) world.remove(*bone);
  }
}

TEST_F(SkeletonTest, InAHazardItJumpsTowardItsPostWhateverItsStep) {
  thing(objTestSpikes::info(), 290, floor_y + 8, {0, 0, 20, 7});
  // On its post it jumps right; right of its post, back toward it.
  for (const auto& [post, across] : std::vector<std::pair<double, double>>{{300, 2}, {280, -2}}) {
    auto& skeleton = *world.create<objEnemySkeleton>(300, floor_y);
    skeleton.xstart = post;
    step({});
    EXPECT_EQ(skeleton.AI, objEnemySkeleton::JUMP);
    EXPECT_EQ(skeleton.ai_step, 0);
    EXPECT_LT(skeleton.yspeed, 0);
    EXPECT_EQ(skeleton.xspeed, across) << post;
    world.remove(skeleton);
  }
}

TEST_F(SkeletonTest, TheLobbedBoneFallsAndTheIceBoneFliesStraight) {
  auto& bone = *world.create<objEnemySkeletonBone>(300, floor_y);
  const Ref<objEnemySkeletonBone> lobbed = &bone;
  EXPECT_EQ(bone.yspeed, -5);
  EXPECT_LT(bone.xspeed, -0.5);  // toward the hero, on the left
  auto& ice = *world.create<objEnemyFrostyBonesBone>(300, floor_y - 60);
  const double ice_x = ice.xspeed, ice_y = ice.yspeed;
  EXPECT_NEAR(std::hypot(ice_x, ice_y), 3, 1e-9);
  EXPECT_GT(ice_y, 0);  // down at him
  step({}, 10);
  EXPECT_NEAR(bone.yspeed, -3, 1e-9);
  EXPECT_EQ(ice.xspeed, ice_x);
  EXPECT_EQ(ice.yspeed, ice_y);
  step({}, 200);
  EXPECT_FALSE(lobbed);  // fallen below the view
}

TEST_F(SkeletonTest, TheBouncingShotIsSpentOnItsSixthLandingEvenAtRest) {
  auto& shot = *world.create<objEnemyJackOBonesBullet>(300, floor_y + 13);  // its box resting on the floor
  const Ref<objEnemyJackOBonesBullet> resting = &shot;
  shot.yspeed = 0;
  shot.xspeed = 0;
  step({}, 5);
  EXPECT_EQ(shot.bounce_count, 5);
  step({});
  EXPECT_FALSE(resting);
}

TEST_F(SkeletonTest, AShotDownBoneLeavesNoLootAndNoCount) {
  auto& bone = *world.create<objEnemySkeletonBone>(300, 100);
  bone.scrEnemyHurt(lash(0, 0, 1));
  EXPECT_FALSE(bone.alive());
  EXPECT_TRUE(global.savedata.empty());
}

}  // namespace
