// Pickups and upgrades: what each gives, the limit on small hearts, the subweapon swap, the upgrade table and collected
// upgrades; and the dove and the hitboxes of his moves.
#include "hero/cards.h"
#include "hero/pickups.h"
#include "hero/subweapons.h"
#include "hero_fixture.h"
#include "ui/messages.h"

namespace {

// Exercises pickups in an open room: the ready and take helpers enter it, set an item on the hero
// and run a frame, and the tests then read what changed in global and which instances are left in
// the world. Because global outlives the room, a test sets flags and cards before entering and the
// table tests start each row from a fresh Globals. The last two tests use the same room for the
// dove and for the hitboxes that go with the slide and the dash.
constexpr Buttons none{};

class PickupTest : public HeroTest {
 public:
  objTovin& ready() {
    enter("rmPickups", open_room(), 100, floor_y);
    return hero();
  }
  // Sets a pickup down on the hero and lets him take it; an upgrade's message box is put away unread.
  void take(TypeRef type) {
    // The item is created at the hero's own origin, so the single frame that follows is enough for
    // him to take it.
    world.create(type, hero().x, hero().y);
    step(none);
    for (Instance* box : world.all(objMessageBox::info())) world.destroy(*box);
  }
};

TEST_F(PickupTest, EachPickupGivesWhatItShould) {
  struct Case {
    TypeRef type;
    int hp, hearts, gold;
  };
  // The numbers are totals after taking, not gains. Every row starts from 3 life, 10 hearts and no
  // gold, so 6 life for the pot roast means 3 healed, and the orb's 8 and 20 are both maxima.
  const Case cases[] = {
      {objItemHeart::info(), 3, 11, 0},    {objItemHeartBig::info(), 3, 15, 0}, {objItemPotRoast::info(), 6, 10, 0},
      {objItemBossOrb::info(), 8, 20, 0},  {objGold_1::info(), 3, 10, 1},       {objGold_5::info(), 3, 10, 5},
      {objGold_20::info(), 3, 10, 20},     {objGold_50::info(), 3, 10, 50},     {objGold_100::info(), 3, 10, 100},
      {objItemCrown::info(), 3, 10, 1500},
  };
  for (const Case& c : cases) {
    global = Globals{};
    global.hp = 3;
    global.hp_max = 8;
    global.hearts = 10;
    global.hearts_max = 20;
    ready();
    take(c.type);
    EXPECT_EQ(global.hp, c.hp) << c.type->name;
    EXPECT_EQ(global.hearts, c.hearts) << c.type->name;
    EXPECT_EQ(global.gold, c.gold) << c.type->name;
    EXPECT_FALSE(world.exists(c.type)) << c.type->name;
  }
  // Looks in the room the loop ended in, so the crown has to stay the last row.
  EXPECT_TRUE(world.exists(objNoDamage::info())) << "the crown's banner";
}

TEST_F(PickupTest, ASixtyFifthSmallHeartIsNeverThere) {
  ready();
  // Made at x 300, well away from the hero at 100, so none is taken. No frame passes before the
  // count: the limit acts at creation.
  for (int made = 0; made < 65; ++made) world.create<objItemHeart>(300, 50);
  EXPECT_EQ(world.count(objItemHeart::info()), 64);
}

TEST_F(PickupTest, ASmallHeartKeepsItsPushWhileItRisesSwaysAsItFallsAndLiesStill) {
  ready();
  auto* heart = world.create<objItemHeart>(300, 100);
  heart->xspeed = 1;
  step(none);
  ASSERT_LT(heart->yspeed, 0);
  EXPECT_DOUBLE_EQ(heart->xspeed, 0.9) << "rising, only the pickups' slowing";
  bool left = false;
  bool right = false;
  // Stops at the landing. The 400 frames only bound a heart that never lands, which the assertion
  // after the loop then reports.
  for (int frame = 0; frame < 400 && !heart->on_ground(); ++frame) {
    step(none);
    // Frames of the rise are left out, since the push given above already points right and would
    // count as a swing.
    if (heart->yspeed > 0) {
      EXPECT_LE(heart->yspeed, 0.5);
      left = left || heart->xspeed < 0;
      right = right || heart->xspeed > 0;
    }
  }
  ASSERT_TRUE(heart->on_ground());
  EXPECT_TRUE(left && right) << "it swings both ways as it drops";
  step(none);
  EXPECT_EQ(heart->xspeed, 0);
}

TEST_F(PickupTest, ASubweaponItemSwapsAndTossesTheOldOneOut) {
  ready();
  world.create<objItemSubAxe>(300, 100);
  take(objItemSubKnife::info());
  EXPECT_EQ(global.current_subweapon, subweapon_knife);
  step(none);
  EXPECT_FALSE(world.exists(objTossedSubweapon::info())) << "none was held";
  // No step follows: the exchange for a big heart happens as the item is created, because the
  // knife is already held.
  world.create<objItemSubKnife>(300, 100);
  EXPECT_EQ(world.count(objItemHeartBig::info()), 1) << "the kind already held comes out as a big heart";
  take(objItemSubAxe::info());
  EXPECT_EQ(global.current_subweapon, subweapon_axe);
  ASSERT_TRUE(world.exists(objTossedSubweapon::info()));
  EXPECT_EQ(world.first<objTossedSubweapon>()->tossed, subweapon_knife);
}

// The rows must keep the order of upgrade_table(), because row indexes it. The two left out raise
// maxima instead of setting a flag and are checked after the loop.
TEST_F(PickupTest, TheUpgradeTableSetsEachFlagAndOpensItsText) {
  struct Case {
    TypeRef type;
    bool Globals::*flag;
  };
  const Case cases[] = {
      {objUpgradeWhipAim::info(), &Globals::whip_aim},
      {objUpgradeMorningstar::info(), &Globals::morningstar},
      {objUpgradeFlameWhip::info(), &Globals::flame_whip},
      {objUpgradeIceWhip::info(), &Globals::ice_whip},
      {objUpgradeThunderWhip::info(), &Globals::thunder_whip},
      {objUpgradeDubbleJump::info(), &Globals::dubble_jump},
      {objUpgradeSlide::info(), &Globals::slide},
      {objUpgradeSuperSlide::info(), &Globals::super_slide},
      {objUpgradeWalljump::info(), &Globals::walljump},
      {objUpgradeWaterArmor::info(), &Globals::water_armor},
      {objUpgradeGroundPound::info(), &Globals::ground_pound},
      {objUpgradeDash::info(), &Globals::dash},
  };
  // Fails when an upgrade is added to the table without a row here.
  ASSERT_EQ(std::size(cases) + 2, upgrade_table().size());
  int row = 0;
  for (const Case& c : cases) {
    global = Globals{};
    // Each table entry points at its own text in global. A distinct string per row shows that the
    // right one is opened: the ice whip, row 3, must give "TEXT 3". It is written after the reset,
    // which would wipe it.
    global.*upgrade_table()[row].text = "TEXT " + std::to_string(row);
    ready();
    take(c.type);
    EXPECT_TRUE(global.*c.flag) << c.type->name;
    EXPECT_EQ(global.collection, 1);
    EXPECT_TRUE(global.needcheckmark);
    EXPECT_EQ(global.message_box, "TEXT " + std::to_string(row));
    EXPECT_FALSE(world.exists(c.type));
    ++row;
  }
  global = Globals{};
  ready();
  take(objUpgradeLifeMaxUp::info());
  EXPECT_EQ(global.hp_max, 5);
  EXPECT_EQ(global.hp, 5);
  take(objUpgradeHeartMaxUp::info());
  EXPECT_EQ(global.hearts_max, 20);
  EXPECT_EQ(global.hearts, 10);
}

TEST_F(PickupTest, WhipUpgradesSwitchTheWhip) {
  ready();
  take(objUpgradeThunderWhip::info());
  EXPECT_EQ(global.current_whip, whip_thunder);
  // Back to leather while the thunder whip stays owned, so the switch to the morningstar is seen
  // from the plain whip.
  global.current_whip = whip_leather;
  take(objUpgradeMorningstar::info());
  EXPECT_EQ(global.current_whip, whip_morningstar) << "at his next End Step";
}

TEST_F(PickupTest, AnUpgradeTakenOnceIsGoneOnTheNextVisit) {
  ready();
  // Set down away from him first, to show that it survives a frame while global.dash is still
  // false; then it is moved onto him.
  world.create<objUpgradeDash>(200, 150);
  step(none);
  ASSERT_TRUE(world.exists(objUpgradeDash::info()));
  world.first<objUpgradeDash>()->x = hero().x;
  world.first<objUpgradeDash>()->y = hero().y;
  step(none);
  ASSERT_TRUE(global.dash);
  // A new visit without resetting global, so the dash is still owned and the second one is gone as
  // soon as it is created.
  ready();
  world.create<objUpgradeDash>(200, 150);
  EXPECT_FALSE(world.exists(objUpgradeDash::info()));
  EXPECT_FALSE(world.exists(objItemPotRoast::info())) << "only one inside a wall leaves food";
}

TEST_F(PickupTest, TheDoveWaitsForAnEnemyInReachThenChargesAndComesBack) {
  global.kinship_card = card_equipped;
  ready();
  step(none);
  ASSERT_EQ(world.count(objDoveFamiliar::info()), 1);
  auto* dove = world.first<objDoveFamiliar>();
  step(none, 200);
  EXPECT_EQ(dove->AI, objDoveFamiliar::CHILL) << "no enemy, no charge";
  EXPECT_NEAR(dove->x, hero().x - 32, 17);
  EXPECT_NEAR(dove->y, hero().y - 24, 17);
  thing(parEnemy::info(), 400, floor_y, {-4, -4, 4, 4});
  step(none, 2);
  EXPECT_EQ(dove->AI, objDoveFamiliar::CHILL) << "out of reach";
  thing(parEnemy::info(), 200, floor_y, {-4, -4, 4, 4});
  // The charge is not immediate even with an enemy 100 px away, so the wait is long.
  step(none, 182);
  EXPECT_EQ(dove->AI, objDoveFamiliar::CHARGE);
  EXPECT_GT(dove->hspeed, 0);
  for (Instance* enemy : world.all(parEnemy::info())) world.destroy(*enemy);
  step(none, 600);
  EXPECT_EQ(dove->AI, objDoveFamiliar::CHILL) << "back to rest with no enemy left";
  global.kinship_card = card_owned;
  step(none, 60);
  EXPECT_LT(dove->y, 32) << "it flies off when the card is taken off, up to the ceiling of a closed room";
}

TEST_F(PickupTest, TheHitboxesOfHisMovesFollowHimWhileTheyLast) {
  global.super_slide = global.slide = true;
  global.meteordash_card = card_equipped;
  global.dash = true;
  ready();
  step({.down = true});
  step({.down = true, .jump = true});
  ASSERT_TRUE(hero().sliding);
  ASSERT_TRUE(world.exists(objTovinSlideShockwave::info()));
  step({.down = true}, 3);
  EXPECT_EQ(world.first<objTovinSlideShockwave>()->x, hero().x);
  int frames = 0;
  while (hero().sliding && frames++ < 200) step(none);
  step(none);
  EXPECT_FALSE(world.exists(objTovinSlideShockwave::info()));
  step({.dash = true});
  ASSERT_TRUE(world.exists(objMeteorDash::info()));
  frames = 0;
  // Dash stays held throughout, so the hitbox has to end by itself and not by the button's
  // release.
  while (world.exists(objMeteorDash::info()) && frames < 100) {
    step({.dash = true});
    ++frames;
  }
  EXPECT_LE(frames, 40) << "it shrinks away after 30 frames";
}

}  // namespace
