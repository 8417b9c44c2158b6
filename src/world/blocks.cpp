#include "world/blocks.h"
#include "assets/types.h"

#include "assets/sounds.h"
#include "assets/sprites/castle/castle.h"
#include "core/music.h"
#include "hero/handovers.h"
#include "platform/base/random.h"

namespace {
constexpr int debris_alarm = 0;
constexpr int chain_alarm = 1;
}  // namespace

bool is_whip(const Instance& weapon) { return weapon.is(types::objWhip); }

// The whip's kind follows the one the hero has chosen.
int whip_flavor() { return global.current_whip; }

void destroy_tile(const Instance& self) {
  for (std::string_view name : {"Tiles", "Tiles2"}) {
    if (Layer* layer = world().layer(name)) layer->clear_tile_at(self.x, self.y);
  }
}

// ---- objBlockNormal ----

objBlockNormal::objBlockNormal() {
  sprite_index = sprBlockNormal;
  on_collision<&objBlockNormal::hit>();
}

void objBlockNormal::on_create() {
  depth = 250;
  make_debris = false;
  alarm[debris_alarm] = 5;
}

void objBlockNormal::on_alarm(int number) {
  if (number == debris_alarm) make_debris = true;
}

bool objBlockNormal::hero_dives_onto() const {
  const auto* hero = static_cast<const parPlayer*>(world().instance_at(*this, x, y - 9, parPlayer::info()));
  return hero && hero->pounding;
}

void objBlockNormal::smash() {
  bitsound(sndBlockBreak);
  world().destroy(*this);
}

void objBlockNormal::on_step() {
  if (&type() != &info()) return;  // the kinds below break only as they say
  if (hero_dives_onto()) smash();
}

void objBlockNormal::hit(parWeapon& weapon) { struck(weapon); }

void objBlockNormal::struck(const parWeapon& weapon) {
  if (is_whip(weapon)) {
    smash();
  } else {
    destroy_tile(*this);
  }
}

void objBlockNormal::on_destroy() {
  destroy_tile(*this);
  if (!make_debris) return;
  for (int piece = 0; piece < 4; ++piece) world().create(types::objDebris, x + 8, y + 8);
}

OBJECT_TYPE(objBlockNormal);

// ---- The whip blocks ----

// Any weapon reveals these blocks; the whip breaks one when its kind passes the block's test.
objBlockMorningstar::objBlockMorningstar() { sprite_index = sprBlockMorningstar; }
objBlockFlame::objBlockFlame() { sprite_index = sprBlockFlame; }
objBlockIce::objBlockIce() { sprite_index = sprBlockIce; }
objBlockThunder::objBlockThunder() { sprite_index = sprBlockThunder; }
objBlockSlide::objBlockSlide() { sprite_index = sprBlockSlide; }

void objBlockMorningstar::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor() > whip_leather) smash();
}
void objBlockFlame::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor() == whip_flame) smash();
}
void objBlockIce::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor() == whip_frost) smash();
}
void objBlockThunder::struck(const parWeapon& weapon) {
  destroy_tile(*this);
  if (is_whip(weapon) && whip_flavor() == whip_thunder) smash();
}

OBJECT_TYPE(objBlockMorningstar);
OBJECT_TYPE(objBlockFlame);
OBJECT_TYPE(objBlockIce);
OBJECT_TYPE(objBlockThunder);

void objBlockSlide::on_step() {
  if (world().meeting(*this, x, y, types::objTovinSlideShockwave)) smash();
}
void objBlockSlide::struck(const parWeapon&) { destroy_tile(*this); }

OBJECT_TYPE(objBlockSlide);

// ---- Pound blocks ----

objBlockchainPound::objBlockchainPound() {
  sprite_index = sprBlockchainPound;
  visible = false;
}

OBJECT_TYPE(objBlockchainPound);

objBlockPound::objBlockPound() {
  sprite_index = sprBlockPound;
  on_collision<&objBlockPound::chained>();
}

void objBlockPound::on_create() {
  objBlockNormal::on_create();
  blockchained = false;
  delete_if_collected(*this, key);
}

void objBlockPound::on_end_step() {
  if (hero_dives_onto()) smash();
}

void objBlockPound::chained(objBlockchainPound&) {
  if (blockchained) return;
  blockchained = true;
  alarm[chain_alarm] = 1;
}

void objBlockPound::on_alarm(int number) {
  objBlockNormal::on_alarm(number);
  if (number == chain_alarm) world().destroy(*this);
}

void objBlockPound::on_destroy() {
  objBlockNormal::on_destroy();
  collected(key);
  world().create<objBlockchainPound>(x, y);
}

void objBlockPound::struck(const parWeapon&) { destroy_tile(*this); }

OBJECT_TYPE(objBlockPound);

// ---- objOneWay ----

objOneWay::objOneWay() {
  sprite_index = sprOneWay;
  on_collision<&objOneWay::hit>();
}

void objOneWay::on_create() { delete_if_collected(*this, key); }

void objOneWay::hit(parWeapon& weapon) {
  if (!is_whip(weapon)) return;
  const auto* hero = world().first<parPlayer>();
  if (!hero || hero->x <= x + 16) return;
  collected(key);
  for (int piece = 0; piece < 12; ++piece) world().create(types::objDebris, x + 8, y + rng::whole(0, 64));
  world().destroy(*this);
}

OBJECT_TYPE(objOneWay);

// ---- objBlock ----

objBlock::objBlock() { sprite_index = sprBlock; }

OBJECT_TYPE(objBlock);
