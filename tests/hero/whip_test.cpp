// The whip: its timing and reach, each kind's damage, hurt time and hold, the aims, the kinds he may use, and the
// card rules of a swing.
#include "hero/whip.h"
#include "hero/pickups.h"
#include "hero_fixture.h"
#include "platform/base/random.h"

namespace {

constexpr Buttons none{};
constexpr Buttons attack{.attack = true};

// An enemy that takes a weapon's damage whenever its hurt time has run out, as the enemy base does.
class objTestFoe : public parEnemy {
  DECLARE_TYPE(objTestFoe, parEnemy)
 public:
  // The enemy base counts the hurt time down.
  objTestFoe() { on_collision<&objTestFoe::hit>(); }
  void hit(parWeapon& weapon) {
    if (i_frames > 0) return;
    hp -= weapon.damage;
    i_frames = weapon.i_frames;
    ++hits;
  }
  int hits = 0;
};
OBJECT_TYPE(objTestFoe);

class WhipTest : public HeroTest {
 public:
  objTestFoe& foe(double x, double y) {
    auto& made = static_cast<objTestFoe&>(thing(objTestFoe::info(), x, y, {-2, -8, 2, 8}));
    made.hp = 1000;
    return made;
  }
  // Presses attack and returns the frames from the press until his swing ends, holding `held` after the press.
  int swing(const Buttons& held = none) {
    step(attack);
    int frames = 1;
    while (hero().attacking && frames < 200) {
      step(held);
      ++frames;
    }
    return frames;
  }
};

// A whip that stays where it is made, as no swing holds it out: the real one goes when the hero is not swinging.
class objHeldWhip : public objWhip {
  DECLARE_TYPE(objHeldWhip, objWhip)
 public:
  void on_end_step() override {}
};
OBJECT_TYPE(objHeldWhip);

TEST_F(WhipTest, TheLeatherWhipIsFullyOutAboutTenFramesAfterThePressAndReachesAboutFortyPixels) {
  enter("rmWhipReach", open_room(), 100, floor_y);
  step(attack);
  int frames = 1;
  while (!hero().whip_out && frames < 40) {
    step(none);
    ++frames;
  }
  EXPECT_NEAR(frames - 1, 10, 1);
  step(none);  // the whip takes his last frame in its End Step
  const Box reach = world.first<objWhip>()->bounds();
  EXPECT_NEAR(reach.right - hero().x, 40, 4);
}

TEST_F(WhipTest, EachKindDealsItsDamageAndHurtTimeOncePerSwingAndHoldsItsTime) {
  struct Case {
    int kind;
    double damage;
    int hurt_time;
    int reach;
  };
  for (const Case& c : {Case{whip_leather, 8, 15, 40}, Case{whip_morningstar, 8, 15, 56}, Case{whip_flame, 2, 4, 56},
                        Case{whip_frost, 16, 30, 56}, Case{whip_thunder, 3, 15, 56}}) {
    SCOPED_TRACE(whip_kind(c.kind).name);
    global = Globals{};
    global.morningstar = c.kind != whip_leather;
    global.flame_whip = global.ice_whip = global.thunder_whip = true;
    global.current_whip = c.kind;
    enter("rmWhipKinds", open_room(), 100, floor_y);
    objTestFoe& enemy = foe(100 + c.reach - 6, floor_y);
    step(attack);
    const auto& whip = *world.first<objWhip>();
    EXPECT_EQ(whip.damage, c.damage);
    EXPECT_EQ(whip.i_frames, c.hurt_time);
    EXPECT_EQ(whip.flavor, c.kind);
    int frames = 1;
    int first_hit = 0;
    while (hero().attacking && frames < 200) {
      step(none);
      ++frames;
      if (!first_hit && enemy.hits) first_hit = frames;
    }
    EXPECT_GT(first_hit, 0) << "the tip reaches about " << c.reach << " px";
    EXPECT_EQ(enemy.hp, 1000 - c.damage * enemy.hits);
    // A hit every hurt time at most, while the lash is out.
    EXPECT_LE(enemy.hits, 1 + (frames - first_hit) / c.hurt_time);
    EXPECT_FALSE(world.exists(objWhip::info()));
    // The swing to its last frame, then the hold of the kind's length.
    const int swing_frames = static_cast<int>(std::ceil(3 / (0.3 * whip_kind(c.kind).swing_speed)));
    EXPECT_NEAR(frames, swing_frames + whip_kind(c.kind).hold_frames + 1, 2);
  }
}

TEST_F(WhipTest, HoldingAttackKeepsOnlyTheFlameWhipOutLonger) {
  global.flame_whip = global.ice_whip = true;
  for (int kind : {whip_flame, whip_frost}) {
    global.current_whip = kind;
    enter("rmWhipHold", open_room(), 100, floor_y);
    const int tapped = swing();
    const int held = swing(attack);
    EXPECT_EQ(held - tapped, kind == whip_flame ? flame_hold_extra : 0) << whip_kind(kind).name;
  }
}

TEST_F(WhipTest, TheAimFollowsTheHeldDirections) {
  struct Case {
    const char* what;
    Buttons held;
    bool in_air;
    int aim;
  };
  const Case cases[] = {
      {"up", {.up = true}, false, TovinFields::UP},
      {"up and forward", {.right = true, .up = true}, false, TovinFields::UP_DIAG},
      {"down on the ground ducks", {.down = true}, false, TovinFields::FORWARD},
      {"down in the air", {.down = true}, true, TovinFields::DOWN},
      {"down and forward in the air", {.right = true, .down = true}, true, TovinFields::DOWN_DIAG},
      {"up and down in the air", {.up = true, .down = true}, true, TovinFields::DOWN},
      {"nothing", {}, true, TovinFields::FORWARD},
  };
  for (const Case& c : cases) {
    global = Globals{};
    global.whip_aim = true;
    enter("rmWhipAim", open_room(), 100, c.in_air ? 100 : floor_y);
    step(c.held);  // a ducking strike is always forward
    Buttons press = c.held;
    press.attack = true;
    step(press);
    EXPECT_EQ(hero().aim_dir, c.aim) << c.what;
    EXPECT_EQ(world.first<objWhip>()->aim_dir, c.aim) << c.what;
  }
  global = Globals{};
  enter("rmWhipNoAim", open_room(), 100, floor_y);
  step({.up = true, .attack = true});
  EXPECT_EQ(hero().aim_dir, TovinFields::FORWARD) << "without the aim upgrade";
}

TEST_F(WhipTest, ASwingAimedDownEndsOnLanding) {
  global.whip_aim = true;
  enter("rmWhipDown", open_room(), 100, floor_y - 40);
  step({.down = true, .attack = true});
  ASSERT_EQ(hero().aim_dir, TovinFields::DOWN);
  int frames = 0;
  while (!hero().on_ground() && frames++ < 60) step({.down = true});
  EXPECT_FALSE(hero().attacking);
  step({.down = true});
  EXPECT_FALSE(world.exists(objWhip::info()));
}

TEST_F(WhipTest, TheKindIsNormalisedToOneHeOwns) {
  struct Case {
    int kind;
    bool morningstar, flame, frost, thunder;
    int becomes;
  };
  for (const Case& c : {Case{0, false, false, false, false, 0}, Case{0, true, false, false, false, 1},
                        Case{1, false, false, false, false, 0}, Case{1, false, false, true, false, 3},
                        Case{2, true, false, false, false, 1}, Case{3, false, false, false, true, 4},
                        Case{4, false, true, false, false, 0}, Case{5, false, false, false, false, 0}}) {
    global = Globals{};
    enter("rmWhipKind", open_room(), 100, floor_y);
    global.morningstar = c.morningstar;
    global.flame_whip = c.flame;
    global.ice_whip = c.frost;
    global.thunder_whip = c.thunder;
    global.current_whip = c.kind;
    step(none);
    EXPECT_EQ(global.current_whip, c.becomes) << "kind " << c.kind;
  }
}

TEST_F(WhipTest, HealingAndCardiacStrikeCountEachSwingOnce) {
  global.healingstrike_card = global.cardiacstrike_card = card_equipped;
  global.hp = 2;
  const int hearts = global.hearts;
  enter("rmWhipCards", open_room(), 100, floor_y);
  // A projectile: it stays in reach for the whole swing and is never hurt.
  thing(parEnemy::info(), 130, floor_y, {-4, -4, 4, 4});
  for (int swings = 1; swings <= 5; ++swings) {
    swing();
    EXPECT_EQ(global.healing_strike_count, swings);
    EXPECT_EQ(world.count(objItemHeart::info()) + global.hearts - hearts, swings) << "a heart each, some taken";
  }
  swing();
  EXPECT_EQ(global.hp, 3);
  EXPECT_EQ(global.healing_strike_count, 0);
}

TEST_F(WhipTest, WithTheCriticalCardAboutOneWeaponInEightHitsTwoToFiveTimesHarder) {
  global.critical_card = card_equipped;
  enter("rmWhipCritical", open_room(), 100, floor_y);
  rng::seed(11);
  int criticals = 0;
  constexpr int swings = 400;
  for (int made = 0; made < swings; ++made) {
    auto* whip = world.create<objHeldWhip>(100, floor_y);
    step(none);
    if (whip->critical) {
      ++criticals;
      EXPECT_EQ(whip->og_damage, 8);
      EXPECT_GE(whip->damage, 16);
      EXPECT_LE(whip->damage, 40);
    } else {
      EXPECT_EQ(whip->damage, 8);
    }
    for (Instance* gone : world.all(objWhip::info())) world.destroy(*gone);
  }
  EXPECT_NEAR(criticals, swings / 8, 20);
}

TEST_F(WhipTest, NoMoreThanEightDamageNumbersAtATime) {
  enter("rmWhipNumbers", open_room(), 100, floor_y);
  for (int made = 0; made < 9; ++made) world.create<objDamageNumber>(100, 100);
  EXPECT_EQ(world.count(objDamageNumber::info()), 8);
}

}  // namespace
