// The sword-carriers' own rules: stabbing at a close hero, waiting for one in sight, the swordsman's distance and
// lunge, and their masks: the body alone for themselves, the blade in the part that hurts with it.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "assets/sprites/bosses/medusa.h"
#include "assets/sprites/enemies/swords.h"
#include "enemies/enemy_fixture.h"
#include "enemies/enemy_weapon.h"
#include "enemies/swords.h"

namespace {

class SwordsTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmSwords", open_room(60), 100, floor_y);
  }

  // How far ahead of `owner`, in its facing, instances of `type` reach at the height of its body.
  int reach(const parEnemy& owner, TypeRef type) {
    int furthest = -1;
    for (int ahead = 0; ahead < 40; ++ahead) {
      for (int up = -16; up <= 16; ++up) {
        const double at_x = owner.x + (owner.image_xscale > 0 ? ahead : -1 - ahead);
        if (world.instance_at_point(at_x, owner.y + up, type)) furthest = ahead;
      }
    }
    return furthest;
  }

  // Frames with the hero out of the blade's harm, so that he stays where he is put.
  void step_unhurt(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      hero().i_frames = 2;
      step({});
    }
  }
};

TEST_F(SwordsTest, WithTheHeroCloseItStabsOnceAfterAnotherEachStabOneStep) {
  auto& skeleton = *world.create<objEnemyBoneScimitar>(hero().x + 30, floor_y);
  std::set<int> steps;
  for (int frame = 0; frame < 200; ++frame) {
    step_unhurt();
    EXPECT_EQ(skeleton.AI, objEnemyBoneScimitar::STABBY) << frame;
    steps.insert(skeleton.ai_step);
  }
  // A stab is four pictures at 0.15 a frame, so 200 frames finish seven of them.
  EXPECT_EQ(steps, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(skeleton.image_xscale, -1);
}

TEST_F(SwordsTest, ASwordSkeletonWaitsForAHeroWithinItsEyesight) {
  for (const double apart : {239.0, 241.0}) {
    auto& skeleton = *world.create<objEnemyBoneClaymore>(hero().x + apart, floor_y);
    step({}, 100);
    EXPECT_EQ(skeleton.ai_step > 0, apart < 240) << apart;
    world.remove(skeleton);
  }
}

TEST_F(SwordsTest, TheBodyMaskLeavesOutTheBladeWhichTheWeaponHitboxHas) {
  for (const int facing : {1, -1}) {
    hero().x = 200;
    auto& skeleton = *world.create<objEnemyBoneScimitar>(hero().x - 30 * facing, floor_y);
    for (int frame = 0; frame < 60 && skeleton.image_index < 2; ++frame) step_unhurt();  // to the thrust
    step_unhurt();  // the hitbox takes up the picture
    ASSERT_EQ(skeleton.image_xscale, facing);
    EXPECT_LE(reach(skeleton, objEnemyBoneScimitar::info()), 5) << facing;
    EXPECT_GE(reach(skeleton, objEnemyWeapon::info()), 20) << facing;
    world.remove(skeleton);
  }
}

TEST_F(SwordsTest, ASwordsmanKeepsHisDistanceAndLungesOnlyAtAHeroInSight) {
  auto& dhuron = *world.create<objEnemyDhuron>(hero().x + 200, floor_y);
  step({}, 600);
  EXPECT_EQ(dhuron.AI, objEnemyDhuron::PACE);
  EXPECT_NEAR(dhuron.x, hero().x + 96, 6);
  // Come into sight, he draws back and rushes in, his blade's cut left along the way.
  hero().x = dhuron.x - 100;
  int swords = 0;
  double fastest = 0;
  for (int frame = 0; frame < 200 && dhuron.ai_step < 2; ++frame) {
    step({});
    swords += world.count(objEnemyDhuronSword::info());
    fastest = std::max(fastest, -dhuron.xspeed);
  }
  EXPECT_EQ(dhuron.ai_step, 2);
  EXPECT_GT(swords, 30);
  EXPECT_GT(fastest, 5);
  EXPECT_LE(reach(dhuron, objEnemyDhuron::info()), 5);
}

TEST_F(SwordsTest, FreddieLungesAlikeButCarriesHisBladeAsAPart) {
  auto& freddie = *world.create<objEnemyFreddie>(300, floor_y);
  freddie.ai_step = 1;
  freddie.image_xscale = -1;
  int swords = 0;
  for (int frame = 0; frame < 30; ++frame) {
    step({});
    swords += world.count(objEnemyDhuronSword::info());
  }
  EXPECT_EQ(swords, 0);
  EXPECT_LT(freddie.x, 280);
  EXPECT_EQ(world.count(objEnemyWeapon::info()), 1);
  EXPECT_EQ(freddie.max_hp, 30);
}

TEST_F(SwordsTest, ALungeIntoAWallEndsAsSoonAsItsCountReachesForty) {
  auto& dhuron = *world.create<objEnemyDhuron>(30, floor_y);
  dhuron.ai_step = 1;
  dhuron.image_xscale = -1;
  int frames = 0;
  for (; frames < 100 && dhuron.ai_step == 1; ++frames) step({});
  EXPECT_EQ(frames, 40);
}

// Every bearer's blade mask, frame for frame: drawn pixels of its picture only, and out to the picture's front edge,
// so that the blade reaches just as far as it is drawn.
TEST(SwordMasks, EachBladeIsPartOfItsPictureAndReachesItsFrontEdge) {
  const std::pair<Sprite, Sprite> bearers[] = {
      {sprBoneScimitar, sprBoneScimitarBlade}, {sprBoneScimitarSwipe, sprBoneScimitarSwipeBlade},
      {sprBoneClaymore, sprBoneClaymoreBlade}, {sprBoneClaymoreSwipe, sprBoneClaymoreSwipeBlade},
      {sprFreddie, sprFreddieBlade},           {sprFreddieStab, sprFreddieStabBlade},
      {sprMedusaSword, sprMedusaSwordBlade},
  };
  for (const auto& [picture, blade] : bearers) {
    SCOPED_TRACE(picture.name());
    EXPECT_EQ(objEnemyWeapon::blade_of(picture), blade);
    ASSERT_EQ(blade->frames, picture->frames);
    ASSERT_EQ(blade->masks.size(), static_cast<std::size_t>(picture->frames));
    int blade_front = -999;
    int picture_front = -999;
    int blade_pixels = 0;
    for (int frame = 0; frame < picture->frames; ++frame) {
      const Mask& cut = blade->masks[frame];
      const Mask& whole = picture->masks[frame];
      picture_front = std::max(picture_front, whole.box.right);
      for (int y = cut.box.top; y <= cut.box.bottom; ++y) {
        for (int x = cut.box.left; x <= cut.box.right; ++x) {
          if (!cut.covers(x, y)) continue;
          ++blade_pixels;
          blade_front = std::max(blade_front, x);
          EXPECT_TRUE(whole.covers(x, y)) << frame << ": " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(blade_front, picture_front);
    // The blade is a small part of the picture; a mask of the whole picture would be several times as large.
    int picture_pixels = 0;
    for (const Mask& whole : picture->masks) {
      for (int y = whole.box.top; y <= whole.box.bottom; ++y) {
        for (int x = whole.box.left; x <= whole.box.right; ++x) picture_pixels += whole.covers(x, y);
      }
    }
    EXPECT_LT(blade_pixels * 3, picture_pixels);
  }
  EXPECT_EQ(objEnemyWeapon::blade_of(sprMedusa), sprBladeSheathed) << "no blade in the picture: nothing collides";
  EXPECT_TRUE(sprBladeSheathed->masks.empty());
}

TEST_F(SwordsTest, ALashOnTheBodySparesTheBladeAndABodyOutlineDoesNotHurtAsTheBlade) {
  const TypeRef bearers[] = {objEnemyBoneScimitar::info(), objEnemyBoneClaymore::info(), objEnemyFreddie::info()};
  for (const TypeRef type : bearers) {
    SCOPED_TRACE(std::string(type->name));
    hero().x = 400;  // far off to the right, so that each faces him and only stands or paces
    auto& bearer = static_cast<parEnemy&>(*world.create(type, 100, floor_y));
    step_unhurt();
    ASSERT_EQ(bearer.image_xscale, 1);
    Ref<objEnemyWeapon> blade = world.first<objEnemyWeapon>();
    ASSERT_TRUE(blade);
    const double life = bearer.hp;
    const double uncounted = saved("bestiary9999");

    // The hero on the bearer's back, where the picture is drawn but no blade.
    hero().x = bearer.x - 8;
    hero().y = bearer.y;
    EXPECT_TRUE(world.meeting(hero(), hero().x, hero().y, type));
    EXPECT_FALSE(world.meeting(hero(), hero().x, hero().y, objEnemyWeapon::info()));
    hero().x = 400;

    lash(bearer.x - 7, bearer.y - 2);
    step_unhurt();
    EXPECT_LT(bearer.hp, life) << "the lash landed on the body";
    EXPECT_TRUE(blade) << "and left the blade's hitbox";
    EXPECT_EQ(saved("bestiary9999"), uncounted);
    for (Instance* left : world.all(objTestLash::info())) world.remove(*left);
    world.remove(bearer);
    step_unhurt();
    EXPECT_FALSE(blade) << "gone with its bearer";
  }
}

}  // namespace
