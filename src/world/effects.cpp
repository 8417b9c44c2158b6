/*
 * A candle settles what it holds within a few frames of its creation: a random item, or a pickup
 * lying on it. A weapon hit then creates that item and destroys the candle, whose destroy handler
 * adds the sound and the explosion. Explosions remove themselves when their animation ends, and
 * debris when it leaves the view. A shake writes to the shared world().view on each step until its
 * alarm destroys it, so its destroy and room-end handlers both give the view its speeds back.
 */
#include "world/effects.h"
#include "assets/types.h"

#include <algorithm>
#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/effects/effects.h"
#include "core/music.h"
#include "platform/base/random.h"

// ---- Candles ----

namespace {
constexpr int absorb_alarm = 0;

// What a candle holds when nothing is placed on it: a small heart 6 times in 9, one gold 2 in 9, five gold 1 in 9.
const TypeInfo* drawn_item(int draw) {
  if (draw == 1 || draw == 2) return &types::objGold_1.info();
  if (draw == 3) return &types::objGold_5.info();
  return &types::objItemHeart.info();
}

bool is_subweapon_pickup(const Instance& item) {
  const TypeRef subweapons[] = {types::objItemSubAxe,       types::objItemSubBible, types::objItemSubBoomerang,
                                types::objItemSubHolyWater, types::objItemSubKnife, types::objItemSubLaurel,
                                types::objItemSubRosary,    types::objItemSubWatch};
  return std::ranges::any_of(subweapons, [&](TypeRef type) { return item.is(type); });
}
}  // namespace

parCandle::parCandle() {
  on_collision<&parCandle::take>();
  on_collision<&parCandle::struck>();
}

void parCandle::on_create() {
  depth = 5;
  absorbed = false;
  // A placed pickup has three frames to be taken in; after that the candle counts as settled and
  // keeps its random item.
  alarm[absorb_alarm] = 3;
  basic_item = rng::whole(0, 8);
  item_id = drawn_item(basic_item);
}

void parCandle::on_alarm(int number) {
  if (number == absorb_alarm) absorbed = true;
}

// A pickup placed on a candle becomes its drop; one that arrives later passes over it.
void parCandle::take(parItem& item) {
  if (absorbed) return;
  item_id = &item.type();
  world().destroy(item);
  absorbed = true;
}

void parCandle::struck(parWeapon&) {
  // The drop is made here and not in on_destroy, so a candle destroyed by other means leaves no
  // item.
  if (item_id) world().create(*item_id, x, y);
  world().destroy(*this);
}

objCandle::objCandle() { sprite_index = sprCandle; }

void objCandle::take(parItem& item) {
  // Both answers are needed before the base call, which sets absorbed and destroys the item.
  const bool swallowed = !absorbed;
  const bool subweapon = is_subweapon_pickup(item);
  parCandle::take(item);
  if (swallowed && subweapon) sprite_index = sprCandleSub;
}

void objCandle::on_destroy() {
  bitsound(sndEnemyHit2);
  world().create<objExplosionSmall>(x, y);
}

OBJECT_TYPE(objCandle);

objCandleTorch::objCandleTorch() { sprite_index = sprCandleTorch; }

void objCandleTorch::on_destroy() {
  bitsound(sndEnemyHit2);
  world().create<objExplosion>(x, y);
}

OBJECT_TYPE(objCandleTorch);

// ---- Explosions ----

objExplosion::objExplosion() { sprite_index = sprExplosion; }

void objExplosion::on_create() {
  depth = -5;
  image_angle = 90 * rng::whole(0, 3);
}

void objExplosion::on_animation_end() { world().destroy(*this); }

OBJECT_TYPE(objExplosion);

objExplosionSmall::objExplosionSmall() { sprite_index = sprExplosionSmall; }

OBJECT_TYPE(objExplosionSmall);

// ---- Debris ----

objDebris::objDebris() { sprite_index = sprDebris; }

void objDebris::on_create() {
  hspeed = -2 + rng::real(0, 4);
  vspeed = -2 + rng::real(0, 2);
  // At the limit it is the new piece that gives way; those already flying stay.
  if (world().count(info()) > debris_limit) world().destroy(*this);
}

void objDebris::on_step() { vspeed += 0.2; }

void objDebris::on_outside_view() { world().destroy(*this); }

OBJECT_TYPE(objDebris);

// ---- Shakes ----

namespace {
constexpr int end_alarm = 0;
}  // namespace

void objEarthquake::start(int frames, double reach) {
  depth = -999;
  alarm[end_alarm] = frames;
  shakeAmount = reach;
  cameraX = 0;
  camera_start_x = world().view.x;
  camera_start_y = world().view.y;
  storespeed = 8;
}

void objEarthquake::on_create() { start(60, 8); }

void objEarthquake::on_step() {
  // The reach shrinks by 5% a step: from 8 it is about 3.9 after 14 steps and rounds away to
  // nothing before the 60 frames are over.
  shakeAmount *= 0.95;
  cameraX = std::nearbyint(rng::real(-shakeAmount, shakeAmount));
  View& view = world().view;
  view.speed_x = 0;
  view.speed_y = storespeed;
  // Counted from the stored start and not from the current view.x, so the jitter cannot add up to
  // a drift.
  view.x = camera_start_x + cameraX;
}

void objEarthquake::on_alarm(int number) {
  if (number == end_alarm) world().destroy(*this);
}

void objEarthquake::on_destroy() {
  world().view.speed_x = storespeed;
  world().view.speed_y = storespeed;
}

// Leaving the room in mid-shake must also restore the view's speeds.
void objEarthquake::on_room_end() { on_destroy(); }

OBJECT_TYPE(objEarthquake);

void objEarthquakeShort::on_create() { start(5, 4); }

OBJECT_TYPE(objEarthquakeShort);
