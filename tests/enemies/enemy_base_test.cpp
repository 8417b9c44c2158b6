// The enemy base: the hit and its gate, the death's loot and counts, the behaviour gate under the stopwatch and the
// difficulty, the routines that every kind uses, and the name tag.
#include <gtest/gtest.h>

#include "enemies/enemy_base.h"
#include "enemies/enemy_fixture.h"
#include "enemies/enemy_weapon.h"
#include "enemies/nametag.h"
#include "hero/whip.h"

namespace {

// The base SetUp comes first, as enter needs the world that it prepares. Each test then gets a
// fresh open room, and the probes stand at x 200, well away from 40.
class EnemyBaseTest : public EnemyTest {
 public:
  void SetUp() override {
    EnemyTest::SetUp();
    enter("rmEnemyBase", open_room(), 40, floor_y);
  }
};

// Each loot band is given by its first and last roll, so a limit moved by one fails here. Roll 99
// alone makes objGold_100, while 100 falls back to objGold_50.
TEST(EnemyRulesTest, LootFollowsTheRollWithTheLaterRuleWinning) {
  const std::vector<std::pair<int, std::string_view>> cases{
      {0, ""},
      {50, ""},
      {51, "objGold_1"},
      {70, "objGold_1"},
      {71, "objItemPotRoast"},
      {82, "objItemPotRoast"},
      {83, "objGold_5"},
      {90, "objGold_5"},
      {91, "objGold_20"},
      {95, "objGold_20"},
      {96, "objGold_50"},
      {98, "objGold_50"},
      {99, "objGold_100"},
      {100, "objGold_50"},
  };
  for (const auto& [roll, drop] : cases) {
    // A null type means that the roll drops nothing; it is compared as the empty name.
    const types::Name* made = loot_for_roll(roll);
    EXPECT_EQ(made ? made->name() : "", drop) << "roll " << roll;
  }
}

TEST(EnemyRulesTest, AHitSoundsByTheWhipTheLifeAndWhatIsLeft) {
  struct Case {
    bool flame;
    double max_hp;
    double hp_after;
    std::string_view sound;
  };
  // The lives 31 and 30 stand on either side of the change from sndEnemyHit1 to sndEnemyHit2. A
  // small enemy with exactly 0 left still sounds, and only below 0 does it fall silent. The flame
  // and a life above 30 sound even at -3, so those two are decided before what is left is looked
  // at.
  const std::vector<Case> cases{
      {true, 8, -3, "sndEnemyHit0"},  {false, 50, -3, "sndEnemyHit1"}, {false, 31, 5, "sndEnemyHit1"},
      {false, 30, 0, "sndEnemyHit2"}, {false, 8, 4, "sndEnemyHit2"},   {false, 8, -1, ""},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(hit_sound(each.flame, each.max_hp, each.hp_after).name(), each.sound)
        << each.max_hp << " " << each.hp_after;
  }
}

// The printed number is the stored index plus one, so index 33 reads 34 and index 0 reads 01. An
// enemy without a bestiary number gets an empty name, not an index past the end of the list.
TEST(EnemyRulesTest, NameTagsNumberFromOneInTwoDigits) {
  EXPECT_EQ(enemy_nametags(0), "01.Zombie");
  EXPECT_EQ(enemy_nametags(33), "34.Killer Toys");
  EXPECT_EQ(enemy_nametags(49), "50.Harpy");
  EXPECT_EQ(boss_nametags(9), "10.Dark Lord Morvath");
  EXPECT_EQ(enemy_nametags(no_bestiary_number), "");
}

// max_hp reads 50 until the first step copies hp into it, so a life set right after creation, here
// 12, becomes the full life.
TEST_F(EnemyBaseTest, LifeIsTakenOneFrameAfterCreation) {
  auto& enemy = this->enemy<objTestProbe>(200, floor_y);
  enemy.hp = 12;
  EXPECT_EQ(enemy.max_hp, 50);
  step({});
  EXPECT_EQ(enemy.max_hp, 12);
}

TEST_F(EnemyBaseTest, AHitLandsOnlyOnceTheHurtTimeIsOver) {
  // Another weapon needs the hurt time at 0; the whip lands in its last frame too.
  struct Case {
    bool by_whip;
    int hurt_left;
    bool lands;
  };
  const std::vector<Case> cases{
      {false, 0, true}, {false, 1, false}, {true, 0, true}, {true, 1, true}, {true, 2, false}};
  for (const Case& each : cases) {
    auto& enemy = this->enemy<objTestProbe>(200, floor_y);
    enemy.hp = 10;
    enemy.i_frames = each.hurt_left;
    // The cast gives both arms the type parWeapon&, since a whip and a lash share only that base.
    // Either weapon carries damage 3 and hurt time 20, so a landed hit takes 10 to 7.
    parWeapon& weapon = each.by_whip ? static_cast<parWeapon&>(whip(0, 0, 3, 20)) : lash(0, 0, 3, 20);
    enemy.scrEnemyHurt(weapon);
    EXPECT_EQ(enemy.hp, each.lands ? 7 : 10) << each.by_whip << " " << each.hurt_left;
    // A landed hit restarts the enemy's hurt time from the weapon's own, 20. A refused one must
    // leave the running count alone, or a weapon that keeps touching would prolong it.
    EXPECT_EQ(enemy.i_frames, each.lands ? 20 : each.hurt_left);
    EXPECT_EQ(world.count(objEnemyNametag::info()), 0);  // a probe has no number
    world.destroy(weapon);
    world.remove(enemy);
  }
}

TEST_F(EnemyBaseTest, AWeaponThatTouchesHurtsStopsAndFlashesTheEnemyThenItActsAgain) {
  auto& enemy = this->enemy<objTestProbe>(200, floor_y);
  enemy.hp = 10;
  step({});
  // This lash lies over the enemy and strikes by touch during the next step, unlike those at 0, 0,
  // whose hits are made by calling scrEnemyHurt directly.
  objTestLash& weapon = lash(200, floor_y, 2, 10);
  step({});
  EXPECT_EQ(enemy.hp, 8);
  // The lash has to go, or it could strike again once the hurt time runs low. The runs are read
  // after the hit, so that only later behaviour counts.
  world.destroy(weapon);
  const int runs = enemy.runs;
  // Eight steps bring 10 down to 2, still held; the ninth brings it to 1 and lets the behaviour
  // run.
  step({}, 8);  // hurt time 10, counted down each Begin Step: the behaviour waits until it reaches 1
  EXPECT_EQ(enemy.runs, runs);
  step({});
  EXPECT_EQ(enemy.i_frames, 1);
  EXPECT_EQ(enemy.runs, runs + 1);
}

TEST_F(EnemyBaseTest, AKillLeavesTheCountAndTheTagOnceAndAnEnemyRemovedWithLifeLeftNothing) {
  // One damage against one life leaves exactly 0, which is already a death, and the enemy is dead
  // as soon as scrEnemyHurt returns, with no step between.
  auto kill = [&](int number) {
    auto& enemy = this->enemy<objTestProbe>(200, floor_y);
    enemy.enemy_number = number;
    enemy.hp = 1;
    objTestLash& weapon = lash(0, 0, 1);
    enemy.scrEnemyHurt(weapon);
    EXPECT_FALSE(enemy.alive());
    world.destroy(weapon);
  };
  kill(15);
  EXPECT_EQ(saved("bestiary15"), 1);
  // A probe has no boss number, yet its death is still counted, under the key that ends in 9999.
  EXPECT_EQ(saved("bestiary_boss9999"), 1);
  EXPECT_EQ(global.enemy_collection, 1);
  ASSERT_EQ(world.count(objEnemyNametag::info()), 1);
  EXPECT_EQ(world.first<objEnemyNametag>()->name_text, "16.Skeleton");
  kill(15);
  EXPECT_EQ(saved("bestiary15"), 2);
  // The collection counts different numbers, not kills: the second skeleton raises its own entry
  // to 2 and leaves this at 1.
  EXPECT_EQ(global.enemy_collection, 1);
  kill(no_bestiary_number);
  // A kill without a number is saved under 9999 but must not add to the collection, which stays at
  // 1.
  EXPECT_EQ(saved("bestiary9999"), 1);
  EXPECT_EQ(global.enemy_collection, 1);

  // This one is destroyed with its life left, so no kill is counted. The -1 is the fixture's
  // answer for a key that is not there at all.
  auto& spared = this->enemy<objTestProbe>(200, floor_y);
  spared.enemy_number = 2;
  world.destroy(spared);
  EXPECT_EQ(saved("bestiary2"), -1);
}

TEST_F(EnemyBaseTest, WithTheCriticalCardALandedHitShowsItsDamage) {
  // The owned card comes first because it shows nothing; the numbers are not cleared between the
  // rounds, so the other order would spoil the count.
  for (const int card : {card_owned, card_equipped}) {
    global.critical_card = card;
    auto& enemy = this->enemy<objTestProbe>(200, floor_y);
    enemy.scrEnemyHurt(lash(0, 0, 6));
    const auto numbers = world.all_of<objDamageNumber>();
    ASSERT_EQ(numbers.size(), card == card_equipped ? 1u : 0u);
    for (const auto* number : numbers) EXPECT_EQ(number->value, 6);
  }
}

// Hits land faster than the numbers rise away: past eight a hit shows none, and the game goes on.
TEST_F(EnemyBaseTest, HitsPastTheEighthRisingNumberShowNoneAndDoNotStopTheGame) {
  global.critical_card = card_equipped;
  auto& enemy = this->enemy<objTestProbe>(200, floor_y);
  enemy.hp = 1000;
  for (int hit = 0; hit < 12; ++hit) {
    // Without this the first lash's hurt time of 15 would refuse the other eleven hits. All twelve
    // take their life, 1000 to 988, though only eight numbers appear.
    enemy.i_frames = 0;
    enemy.scrEnemyHurt(lash(0, 0, 1));
  }
  EXPECT_EQ(world.all_of<objDamageNumber>().size(), 8u);
  EXPECT_EQ(enemy.hp, 988);
}

TEST_F(EnemyBaseTest, AnOrdinaryEnemyWithABossNumberMakesTheBossKnown) {
  auto& enemy = this->enemy<objTestProbe>(200, floor_y);
  enemy.boss_number = 0;
  // With no life left, world.destroy counts as a death and writes the boss entry; with life left
  // it would write none.
  enemy.hp = 0;
  world.destroy(enemy);
  EXPECT_EQ(saved("bestiary_boss0"), 1);
  EXPECT_EQ(global.boss_collection, 1);
}

TEST_F(EnemyBaseTest, TheDifficultyAddsStepsAndTheStopwatchHoldsOddFrames) {
  struct Case {
    int difficulty;
    int timestop;
    int runs_in_12_frames;
  };
  // Hard: an extra run in frames 4, 8 and 12 of its life; Nightmare in 3, 6, 9 and 12; an odd stopwatch count none.
  const std::vector<Case> cases{{0, 0, 12}, {1, 0, 15}, {2, 0, 16}, {2, 7, 0}, {1, 8, 15}};
  for (const Case& each : cases) {
    set_difficulty(each.difficulty);
    global.timestop = each.timestop;
    // A new enemy for each case, because the extra runs go by the frames of its own life.
    auto& enemy = this->enemy<objTestProbe>(200, floor_y);
    step({}, 12);
    EXPECT_EQ(enemy.runs, each.runs_in_12_frames) << each.difficulty << " " << each.timestop;
    world.remove(enemy);
  }
}

TEST_F(EnemyBaseTest, TheRoomHoldsItUnlessItMayLeave) {
  for (const bool may_leave : {false, true}) {
    auto& enemy = this->enemy<objTestProbe>(200, floor_y);
    enemy.can_leave = may_leave;
    enemy.x = -5;
    step({});
    // The enemy's own x is held, not the edge of its box: -5 becomes exactly 0, and 5000 becomes
    // the room's width.
    EXPECT_EQ(enemy.x, may_leave ? -5 : 0);
    enemy.x = 5000;
    step({});
    EXPECT_EQ(enemy.x, may_leave ? 5000 : world.room_width());
    world.remove(enemy);
  }
}

TEST_F(EnemyBaseTest, FacingTheHeroAndBeingInView) {
  struct Facing {
    double hero_x;
    double d;
    double start;
    double faces;
  };
  // The enemy stands at 200.
  const std::vector<Facing> facings{{100, 0, 1, -1}, {300, 0, -1, 1},  {200, 0, -1, -1},
                                    {200, 0, 1, 1},  {190, 32, -1, 1}, {100, 32, 1, -1}};
  auto& enemy = this->enemy<objTestProbe>(200, floor_y);
  for (const Facing& each : facings) {
    hero().x = each.hero_x;
    enemy.image_xscale = each.start;
    enemy.face_player(each.d);
    EXPECT_EQ(enemy.image_xscale, each.faces) << each.hero_x << " " << each.d;
  }

  world.view.x = 100;
  world.view.y = 50;
  struct Place {
    double x, y;
    bool seen;
  };
  // The margin is 16 pixels at the sides and 8 above and below, with the limit itself unseen. With
  // the view's left edge at 100, 84 is out and 85 in; with its top at 50, 42 is out and 43 in.
  const std::vector<Place> places{{84, 100, false}, {85, 100, true}, {515, 100, true}, {516, 100, false},
                                  {200, 42, false}, {200, 43, true}, {200, 281, true}, {200, 282, false}};
  for (const Place& each : places) {
    enemy.x = each.x;
    enemy.y = each.y;
    EXPECT_EQ(enemy.in_view(), each.seen) << each.x << " " << each.y;
  }
}

TEST_F(EnemyBaseTest, ATagLivesItsTimeAndAReplacingOneStartsBright) {
  objEnemyNametag::show("16.Skeleton");
  // A fresh tag lives 165 frames: still there after 164, gone on the next.
  step({}, 164);
  EXPECT_EQ(world.count(objEnemyNametag::info()), 1);
  step({});
  EXPECT_EQ(world.count(objEnemyNametag::info()), 0);

  objEnemyNametag::show("16.Skeleton");
  // Showing a second name replaces the first tag, so there is one at most. It starts at fade 2
  // without fading in, and is gone within 135 frames, 30 sooner than a fresh one.
  objEnemyNametag::show("40.Frosty Bones");
  ASSERT_EQ(world.count(objEnemyNametag::info()), 1);
  EXPECT_EQ(world.first<objEnemyNametag>()->name_text, "40.Frosty Bones");
  EXPECT_EQ(world.first<objEnemyNametag>()->fade, 2);
  step({}, 135);
  EXPECT_EQ(world.count(objEnemyNametag::info()), 0);
}

TEST_F(EnemyBaseTest, TheBladeFollowsItsOwnerAndGoesWithIt) {
  auto& owner = this->enemy<objTestProbe>(200, floor_y);
  owner.enemy_weapon();
  auto* blade = world.first<objEnemyWeapon>();
  ASSERT_NE(blade, nullptr);
  owner.x = 230;
  owner.image_xscale = -1;
  owner.image_index = 2;
  step({});
  EXPECT_EQ(blade->x, 230);
  EXPECT_EQ(blade->image_xscale, -1);
  EXPECT_EQ(blade->sprite_index, owner.sprite_index);
  // The blade is not removed together with its owner; it finds the owner gone in its own next
  // step.
  world.remove(owner);
  step({});
  EXPECT_EQ(world.count(objEnemyWeapon::info()), 0);
}

TEST_F(EnemyBaseTest, NoHeroFarOutsideAndScaleZeroAreHarmless) {
  world.remove(hero());
  auto& enemy = this->enemy<objTestProbe>(-42069, -42069);
  // Without leave to go out, the room would pull the enemy back to x 0 and the far position would
  // not be tested.
  enemy.can_leave = true;
  enemy.image_xscale = 0;
  enemy.face_player(0);
  EXPECT_FALSE(enemy.in_view());
  step({}, 3);
  EXPECT_GT(enemy.runs, 0);
}

}  // namespace
