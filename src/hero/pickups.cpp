/*
 * Gives the pickups their motion, looks and effects. The constructors bind a take method to
 * touching the hero; it changes the globals, plays a sound and destroys the item. on_create and
 * on_end_step build on those of parItem, so a subclass calls the parent first and then overrides
 * what it set. Subweapon items and upgrades are driven by number through two tables, whose order
 * must match the numbers their classes are declared with. An upgrade computes its save key at
 * creation and sets that flag when taken.
 */
#include "hero/pickups.h"

#include <cmath>

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/display/palettes.h"
#include "assets/sprites/items/upgrades.h"
#include "assets/types.h"
#include "core/music.h"
#include "hero/collected.h"
#include "hero/subweapons.h"
#include "hero/whip.h"
#include "platform/base/random.h"
#include "ui/messages.h"

OBJECT_TYPE(objItemHeart);
OBJECT_TYPE(objItemHeartBig);
OBJECT_TYPE(objItemPotRoast);
OBJECT_TYPE(objItemBossOrb);
OBJECT_TYPE(objGold_1);
OBJECT_TYPE(objGold_5);
OBJECT_TYPE(objGold_20);
OBJECT_TYPE(objGold_50);
OBJECT_TYPE(objGold_100);
OBJECT_TYPE(objItemCrown);
OBJECT_TYPE(objNoDamage);
OBJECT_TYPE(objItemSubKnife);
OBJECT_TYPE(objItemSubAxe);
OBJECT_TYPE(objItemSubHolyWater);
OBJECT_TYPE(objItemSubBible);
OBJECT_TYPE(objItemSubBoomerang);
OBJECT_TYPE(objItemSubRosary);
OBJECT_TYPE(objItemSubWatch);
OBJECT_TYPE(objItemSubLaurel);
OBJECT_TYPE(objUpgradeWhipAim);
OBJECT_TYPE(objUpgradeMorningstar);
OBJECT_TYPE(objUpgradeFlameWhip);
OBJECT_TYPE(objUpgradeIceWhip);
OBJECT_TYPE(objUpgradeThunderWhip);
OBJECT_TYPE(objUpgradeDubbleJump);
OBJECT_TYPE(objUpgradeSlide);
OBJECT_TYPE(objUpgradeSuperSlide);
OBJECT_TYPE(objUpgradeWalljump);
OBJECT_TYPE(objUpgradeWaterArmor);
OBJECT_TYPE(objUpgradeGroundPound);
OBJECT_TYPE(objUpgradeDash);
OBJECT_TYPE(objUpgradeLifeMaxUp);
OBJECT_TYPE(objUpgradeHeartMaxUp);

namespace {

constexpr int most_small_hearts = 64;
constexpr int glint_every = 60;
constexpr int glint_row = 8;
constexpr int upgrade_glow_every = 15;
constexpr int upgrade_glow_row = 9;
constexpr int bag_climb = 24;  // pixels a frame a bag may climb out of a block

// Takes a pointer to the ownership flag, so the three elemental whips share one routine that both
// grants the whip and puts it in his hand.
void pick_whip(bool Globals::*owned, int kind) {
  global.*owned = true;
  global.current_whip = kind;
}

// The position in this table is the row passed to UPGRADE_PICKUP: row 5, for example, is the leap
// stone of objUpgradeDubbleJump. Moving a line gives a pickup another one's effect, text and
// picture.
constexpr std::array<UpgradeKind, upgrade_kinds> upgrades{{
    {[] { global.whip_aim = true; }, &Globals::message_whipaim, "DYNAMIC STRIKE", sprUpgradeWhipAim},
    // The whip becomes the morning star at his next End Step.
    {[] { global.morningstar = true; }, &Globals::message_morningstar, "MORNING STAR", sprUpgradeMorningstar},
    {[] { pick_whip(&Globals::flame_whip, whip_flame); }, &Globals::message_flamewhip, "FLAME WHIP",
     sprUpgradeFlameWhip},
    {[] { pick_whip(&Globals::ice_whip, whip_frost); }, &Globals::message_icewhip, "FROST WHIP", sprUpgradeIceWhip},
    {[] { pick_whip(&Globals::thunder_whip, whip_thunder); }, &Globals::message_thunderwhip, "THUNDER WHIP",
     sprUpgradeThunderWhip},
    {[] { global.dubble_jump = true; }, &Globals::message_dubblejump, "LEAP STONE", sprUpgradeDubbleJump},
    {[] { global.slide = true; }, &Globals::message_slide, "BREEZEY SLIDE", sprUpgradeSlide},
    {[] { global.super_slide = true; }, &Globals::message_superslide, "SPIKED BOOTS", sprUpgradeSuperSlide},
    {[] { global.walljump = true; }, &Globals::message_walljump, "GRIPPING CLAWS", sprUpgradeWalljump},
    {[] { global.water_armor = true; }, &Globals::message_waterarmor, "AQUATIC ARMOR", sprUpgradeWaterArmor},
    {[] { global.ground_pound = true; }, &Globals::message_groundpound, "BRIDGE SNAPPER", sprUpgradeGroundPound},
    {[] { global.dash = true; }, &Globals::message_dash, "DASH STONE", sprUpgradeDash},
    {[] {
       // The maximum grows before the refill, so the new point is filled too: 3 of 5 becomes 6 of
       // 6.
       ++global.hp_max;
       global.hp = global.hp_max;
     },
     &Globals::message_lifemaxup, "LIFE MAX UP", sprUpgradeLifeMaxUp},
    {[] {
       // Hearts are not refilled, only raised along with their maximum: 12 of 30 becomes 17 of 35.
       global.hearts_max += 5;
       global.hearts += 5;
     },
     &Globals::message_heartmaxup, "HEART MAX UP", sprUpgradeHeartMaxUp},
}};

bool in_solid(const Instance& self) { return world().meeting(self, self.x, self.y, parSolid::info()); }

template <class Item>
void become(Instance& self) {
  world().change<Item, GameObject>(self, true);
}

// Indexed by subweapon number. Slot 0 holds no function, so become_subweapon_item must refuse 0
// before it calls through the table.
constexpr std::array<void (*)(Instance&), 9> subweapon_items{
    nullptr,
    &become<objItemSubKnife>,
    &become<objItemSubAxe>,
    &become<objItemSubHolyWater>,
    &become<objItemSubBible>,
    &become<objItemSubBoomerang>,
    &become<objItemSubRosary>,
    &become<objItemSubWatch>,
    &become<objItemSubLaurel>,
};

}  // namespace

// ---- Every pickup ----

void parItem::on_create() {
  scrPhysicsInit();
  yspeed_accel = 0.2;
  yspeed = -3;  // a hop
  depth = -5;
  reset_palette();
  counter = 0;
}

void parItem::on_end_step() {
  scrPhysics();
  // An item inside a wall stays hidden until it is free. Bags and subweapon items set visible
  // again after this.
  visible = !in_solid(*this);
  xspeed *= 0.9;
}

// Two glints four frames apart in every second.
void parItem::draw_item() {
  ++counter;
  // The glint row shows at counts 56 and 60, then at 116 and 120.
  current_pal = counter % glint_every == 0 || (counter + 4) % glint_every == 0 ? glint_row : 0;
  draw_palette(palGlobal, current_pal);
}

// ---- Hearts and food ----

objItemHeart::objItemHeart() {
  sprite_index = sprItemHeart;
  on_collision<&objItemHeart::take>();
}

void objItemHeart::on_create() {
  parItem::on_create();
  dir = rng::whole(0, 1) == 0 ? -1 : 1;
  // The newest heart gives way, so those already lying about stay.
  if (world().count(objItemHeart::info()) > most_small_hearts) world().destroy(*this);
}

// It sways from side to side as it drops slowly.
void objItemHeart::on_end_step() {
  parItem::on_end_step();
  // Set after the physics of this frame, so it counts from the next one on.
  fallspeed = 0.5;
  if (yspeed > 0) {
    // The sway follows height, not time: one full swing takes about 50 pixels of drop (16 times
    // pi), at no more than 1 pixel a frame.
    xspeed = std::cos(y / 8) * dir;
  } else if (on_ground()) {
    xspeed = 0;
  }
}

void objItemHeart::take(parPlayer&) {
  global.hearts += 1;
  bitsound(sndPickupHeartSmall);
  world().destroy(*this);
}

objItemHeartBig::objItemHeartBig() {
  sprite_index = sprItemHeartBig;
  on_collision<&objItemHeartBig::take>();
}

void objItemHeartBig::take(parPlayer&) {
  global.hearts += 5;
  bitsound(sndPickupHeart);
  world().destroy(*this);
}

objItemPotRoast::objItemPotRoast() {
  sprite_index = sprItemPotRoast;
  on_collision<&objItemPotRoast::take>();
}

void objItemPotRoast::take(parPlayer&) {
  global.hp += 3;
  bitsound(sndPickupHealth);
  world().destroy(*this);
}

objItemBossOrb::objItemBossOrb() {
  sprite_index = sprItemBossOrb;
  on_collision<&objItemBossOrb::take>();
}

void objItemBossOrb::take(parPlayer&) {
  global.hp = global.hp_max;
  global.hearts = global.hearts_max;
  bitsound(sndPickupUpgrade);
  world().destroy(*this);
}

// ---- Money ----

objGold_1::objGold_1() {
  sprite_index = sprGold_1;
  on_collision<&objGold_1::take>();
}

void objGold_1::on_create() {
  parItem::on_create();
  // The larger bags and the crown run this first and then write their own amount over the 1.
  bag = 1;
}

// A bag dropped inside a block comes out on the hero's side. (The castle has no stair blocks, so the block is the
// only one a bag can be dropped in.)
void objGold_1::on_end_step() {
  parItem::on_end_step();
  const parPlayer* hero = world().first<parPlayer>();
  // Stops at the first free pixel. A bag 40 pixels deep moves 24 in this frame and the other 16 in
  // the next. Without a hero it moves down.
  for (int climb = 0; climb < bag_climb; ++climb) {
    if (!world().meeting(*this, x, y, types::objBlock)) break;
    y += hero && hero->y < y ? -1 : 1;
    // Undoes the hiding that parItem did for being in a wall.
    visible = true;
  }
}

void objGold_1::take(parPlayer&) {
  global.gold += bag;
  bitsound(sndPickupMoney);
  world().create<objMoneyPopup>(x, y)->bag = bag;
  world().destroy(*this);
}

// Only the picture changes: the collision bound by objGold_1 stays and pays out whatever the bag
// holds.
objItemCrown::objItemCrown() { sprite_index = sprItemCrown; }

void objItemCrown::on_create() {
  objGold_1::on_create();
  bag = 1500;
  const View& view = world().view;
  world().create<objNoDamage>(view.x + view.width / 2.0, view.y + 112);
  depth = -15;
}

void objNoDamage::on_create() {
  vspeed = -4;
  bitsound(sndPickup1Up);
  counter = 0;
}

void objNoDamage::on_step() {
  vspeed *= 0.9;
  // The speed needs 101 steps to shrink from 4 to under 0.0001. Only then does the count to 120
  // begin, so the text lasts about 220 frames.
  if (vspeed > -0.0001 && ++counter == 120) world().destroy(*this);
}

void objNoDamage::on_draw() {
  depth = -99999;
  nes_colors();
  outlined_text(x, y, "EXCELLENT\nNO DAMAGE!", nes_red, fntMessage);
}

// ---- Subweapon items ----

SubweaponItem::SubweaponItem(int number) : number(number) {
  sprite_index = subweapon_kind(number).item;
  on_collision<&SubweaponItem::take>();
}

void SubweaponItem::on_create() {
  parItem::on_create();
  // A subweapon he already holds would gain him nothing, so it turns into a big heart. This is
  // checked at creation only, not when he changes subweapons later.
  if (global.current_subweapon == number) world().change<objItemHeartBig, GameObject>(*this, true);
}

void SubweaponItem::on_end_step() {
  parItem::on_end_step();
  visible = true;
}

void SubweaponItem::take(parPlayer& hero) {
  // The old subweapon is handed over before the next line overwrites it. With none held, the
  // tossed object removes itself on its first step.
  world().create<objTossedSubweapon>(hero.x, hero.y)->tossed = global.current_subweapon;
  global.current_subweapon = number;
  bitsound(sndPickupUpgrade);
  world().destroy(*this);
}

void become_subweapon_item(Instance& self, int number) {
  // Numbers outside 1 to 8 leave the thing as it is.
  if (number > 0 && number < static_cast<int>(subweapon_items.size())) subweapon_items[number](self);
}

// ---- Upgrades ----

const std::array<UpgradeKind, upgrade_kinds>& upgrade_table() { return upgrades; }

void parUpgrade::on_create() {
  parItem::on_create();
  // Cancels the hop that parItem gave it.
  yspeed = 0;
  alarm[0] = 1;
}

void parUpgrade::on_alarm(int number) {
  if (number != 0) return;
  if (!in_solid(*this)) {
    const int dx = rng::whole(-12, 12);
    const int dy = rng::whole(-12, 12);
    world().create<objBoomerangFX1>(x + dx, y + dy);
  }
  // Set again even while the upgrade is in a wall, so the sparkles begin once it is free.
  alarm[0] = 5;
}

// Rows 0 and 9 of the palette take turns every quarter second.
void parUpgrade::draw_upgrade() {
  ++counter;
  if (counter % upgrade_glow_every == 0) current_pal += upgrade_glow_row;
  // At count 15 the row goes from 0 to 9; at count 30 it would reach 18, which is past 9, so it
  // returns to 0.
  if (current_pal > upgrade_glow_row) current_pal = 0;
  draw_palette(palGlobal, current_pal);
}

UpgradePickup::UpgradePickup(int row) : row(row) {
  sprite_index = upgrades[row].sprite;
  on_collision<&UpgradePickup::take>();
}

void UpgradePickup::on_create() {
  parUpgrade::on_create();
  // The key is made here, at the start position, and kept for get_upgrade, because the upgrade may
  // have moved by the time it is taken.
  delete_if_collected(*this, key);
}

void UpgradePickup::take(parPlayer&) {
  const UpgradeKind& kind = upgrades[row];
  kind.effect();
  // The text is read from the globals at this moment, so it shows what they hold when the upgrade
  // is taken.
  get_upgrade(global.*kind.text);
}

void UpgradePickup::get_upgrade(const std::string& text) {
  ++global.collection;
  global.needcheckmark = true;
  // Set before the message box is created, so the text is there from the box's Create on.
  global.message_box = text;
  if (global.boss_rush) {
    bitsound(sndPickup1Up);
  } else {
    bitfanfare(bgmFanfareItem);
  }
  world().create<objMessageBox>(x, y);
  collected(key);
  world().destroy(*this);
}
