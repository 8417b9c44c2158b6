// Tovin's actions, started from the control step of his End Step: the whip strike and its hold, the whip menu, the
// subweapon throw and the spawns of two cards.
#include <algorithm>

#include "assets/sounds.h"
#include "core/music.h"
#include "core/vibration.h"
#include "hero/cards.h"
#include "hero/subweapons.h"
#include "hero/tovin.h"
#include "hero/whip.h"
#include "ui/inventory.h"
#include "ui/messages.h"

namespace {
constexpr int blazing_stride_every = 15;
constexpr double throw_height = 4;  // a throw leaves this far above his origin, or below it while he ducks
}  // namespace

void objTovin::whip_attack() {
  if (!kAttack) return;
  vibrate(0.8, 5);
  attacking = true;
  whipping = true;
  whip_counter = 0;
  image_index = 0;
  image_speed = whip_kind(global.current_whip).swing_speed;
  aim_dir = FORWARD;
  if (global.whip_aim && !ducking) {
    const bool sideways = kLeft || kRight;
    if (kUp) aim_dir = sideways ? UP_DIAG : UP;
    // On the ground down ducks instead.
    if (kDown && !on_ground()) aim_dir = sideways ? DOWN_DIAG : DOWN;
  }
  world().create<objWhip>(x, y);
}

void objTovin::whip_hold() {
  whip_out = whipping && frame() >= last_frame();
  whip_frames = whip_kind(global.current_whip).hold_frames;
  if (!whip_out) {
    whip_counter = 0;
    flame_counter = 0;
    return;
  }
  image_index = last_frame();
  ++whip_counter;
  scrControls();
  if (global.current_whip == whip_flame && kAttackHold && flame_counter < flame_hold_extra) {
    --whip_counter;
    ++flame_counter;
  }
  if (whip_counter > whip_frames) {
    whip_out = false;
    attacking = false;
    whipping = false;
    for (objWhip* whip : world().all_of<objWhip>()) world().destroy(*whip);
  }
}

void objTovin::whip_menu() {
  if (kSwap) {
    bitsound(sndPickupMoney);
    world().create<objWhipMenu>(x, y);
  }
  // An unowned kind moves on to the next owned one above it, or back to the first; the morning star replaces
  // the leather whip for good.
  int& kind = global.current_whip;
  if (kind == whip_morningstar && !global.morningstar) kind = whip_flame;
  if (kind == whip_flame && !global.flame_whip) kind = whip_frost;
  if (kind == whip_frost && !global.ice_whip) kind = whip_thunder;
  if (kind == whip_thunder && !global.thunder_whip) kind = whip_kinds;
  if (kind >= whip_kinds) kind = whip_leather;
  if (kind == whip_leather && global.morningstar) kind = whip_morningstar;
}

void objTovin::subweapon_throw() {
  const bool blocked =
      world().exists(objWatch::info()) || world().exists(objBible::info()) || world().exists(objRosarySpawner::info());
  if (!kSubweapon || global.current_subweapon == subweapon_none) return;
  if (global.hearts < global.subweapon_cost) {
    bitsound(sndMenuReject);
    world().create<objNoHeartsPopup>(x, y);
    return;
  }
  if (blocked) return;
  vibrate(0.5, 5);
  global.hearts -= global.subweapon_cost;
  attacking = true;
  whipping = false;
  throw_y = ducking ? throw_height : -throw_height;
  image_index = 1;
  image_speed = 2;
  if (global.current_subweapon == subweapon_laurel) {
    global.hp += equipped(global.laurel_card) ? 2 : 1;
    bitsound(sndLaurel);
    world().create<objLaurelPopup>(x, y);
    return;
  }
  throw_subweapon(global.current_subweapon, x, y + throw_y);
}

void objTovin::card_spawns() {
  ++pace_counter;
  if (equipped(global.blazingsteps_card) && pace_counter >= blazing_stride_every) {
    if (on_ground() && xspeed != 0) world().create<objBlazingPace>(x, y);
    pace_counter = 0;
  }
  if (equipped(global.kinship_card) && !world().exists(objDoveFamiliar::info())) {
    world().create<objDoveFamiliar>(x, y);
  }
}

// A throw lasts to the end of its animation.
void objTovin::on_animation_end() {
  if (attacking && !whipping) attacking = false;
}
