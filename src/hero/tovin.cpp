// Tovin's movement. He has no single state: a set of flags is worked out again, in a fixed order, every frame. The
// order is the feel of the game and the castle is built to its measure, so the steps below keep it exactly.
#include "hero/tovin.h"
#include "assets/types.h"

#include <algorithm>
#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/hero/hero.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/vibration.h"
#include "hero/cards.h"
#include "hero/corpse_run.h"
#include "hero/trail.h"
#include "platform/audio/mixer.h"
#include "platform/input/devices.h"

OBJECT_TYPE(objTovin);

namespace {

constexpr double gravity_rising = 0.2;
constexpr double gravity_falling = 0.35;
constexpr double wall_jump_push = 2;
constexpr int cling_frames = 20;
constexpr double still = 0.1;            // a sideways speed below this is none
constexpr double aim_lock_brake = 0.75;  // on xspeed each frame while aim lock is held
// His wall test looks at three points this far to his side: level with his origin and 9 px above and below it.
constexpr int wall_reach = 6;
constexpr int wall_span = 9;
constexpr int dash_grid = 8;  // a dash in the air keeps to heights of a multiple of this

}  // namespace

objTovin::objTovin() {
  mask_index = sprMaskTovin;
  on_collision<&objTovin::touch_enemy>();
  on_collision<&objTovin::touch_hazard>();
}

void objTovin::on_create() {
  static_cast<TovinFields&>(*this) = TovinFields{};
  scrPhysicsInit();
  reset_palette();
  if (!world().exists(objPlayerStalker::info())) world().create<objPlayerStalker>(x, y);
  global.fennick = false;
}

void objTovin::on_room_start() {
  world().create(types::objBlackoutLoad, x, y);
  safe_x = x;
  safe_y = y;
  place_corpse_run();
}

// ---- Begin Step ----

void objTovin::on_begin_step() {
  record_safe_spot();
  in_water = (world().meeting(*this, x, y, parWater::info()) && !global.water_armor) ||
             world().meeting(*this, x, y, parSticky::info());
  choose_gravity();
  set_speeds();
  if (on_wall && can_control) {
    if (cling > 0) yspeed = 0;
    fallspeed = wallspeed;
  }
  if (pounding) fallspeed = poundspeed;
  if (cling > 0) --cling;
  if (in_water) {
    for (double* speed : {&walk_accel, &walk_deccel, &walkspeed, &jumpspeed, &fallspeed, &wallspeed, &slidespeed,
                          &dashspeed, &poundspeed}) {
      *speed *= water_factor;
    }
  }
  can_control = !(hurting || attacking || sliding || dashing || pounding);
  if (++trail_counter == 2) {
    trail_counter = 0;
    if (pounding || dashing || sliding) world().create<objPlayerTrail>(x, y);
  }
  if (hurting && recover()) return;
  if (i_frames > 0) --i_frames;
}

void objTovin::record_safe_spot() {
  if (!on_ground() || hurting || ducking || !can_control || i_frames != 0 || hazard_damage || yspeed != 0) return;
  if (meets_solid(x, y)) return;
  // A spot touching a hazard is not safe: a hazard's return there would hurt him again once he stops blinking.
  if (world().meeting(*this, x, y, parHazard::info())) return;
  if (world().meeting(*this, x, y + 1, types::objConveyorBelt) ||
      world().meeting(*this, x, y + 1, types::objUnsafeBlock)) {
    return;
  }
  safe_x = x;
  safe_y = y;
}

void objTovin::choose_gravity() {
  if (pounding) {
    yspeed_accel = pound_accel;
  } else {
    yspeed_accel = yspeed > 0 ? gravity_falling : gravity_rising;
  }
}

void objTovin::set_speeds() {
  walk_accel = 0.25;
  walk_deccel = 0.75;
  walkspeed = 1.75;
  jumpspeed = 4.75;
  fallspeed = 6;
  wallspeed = 1;
  slidespeed = 2;
  dashspeed = 2.5;
  poundspeed = 8;
  pound_accel = 1;
  if (global.super_slide) slidespeed *= 2;
}

// ---- Step ----

void objTovin::on_step() {
  whip_hold();
  if (Layer* tiles = world().layer("Tiles")) tiles->depth = 100;
  if (Layer* instances = world().layer("Instances")) instances->depth = 0;
}

// ---- End Step ----

void objTovin::on_end_step() {
  scrPhysics();
  scrControls();
  if (std::fabs(xspeed) < still) xspeed = 0;
  if (can_control) control();
  if (kJumpRelease && yspeed < 0) yspeed *= shortjump_factor;
  if (attacking && on_ground()) xspeed *= walk_deccel;
  end_downward_swing();
  if (sliding) slide();
  if (dashing) dash();
  if (pounding) dive();
  if (cling > 0 && wall_ahead(facing)) on_wall = true;
  if (on_ground()) dubble_jumped = false;
  land();
  if (!ducking && !sliding && ceiling_within(3) && on_ground()) {
    ducking = true;
    dashing = false;
  }
  if (!on_ground()) ducking = false;
  choose_mask();
  if (!pounding && !dashing && !sliding) {
    trail_counter = 0;
    destroy_trails();
  }
  clamp_to_room();
}

void objTovin::control() {
  if (kLeft) facing = -1;
  if (kRight) facing = 1;
  if (on_ground() && !kLeft && !kRight) xspeed *= walk_deccel;
  if (kRight && !kLeft && !kAimLock) xspeed += walk_accel;
  if (kLeft && !kRight && !kAimLock) xspeed -= walk_accel;
  if (ducking) walkspeed *= duck_factor;
  xspeed = std::clamp(xspeed, -walkspeed, walkspeed);
  if (kDown && on_ground() && !kAimLock) {
    ducking = true;
  } else if (!ceiling_within(3)) {
    ducking = false;
  }
  jump();
  double_jump();
  whip_attack();
  slide_start();
  wall_test();
  dash_start();
  dive_start();
  whip_menu();
  subweapon_throw();
  card_spawns();
  if (kAimLock) xspeed *= aim_lock_brake;
}

void objTovin::jump() {
  const bool grounded = on_ground();
  const bool from_wall = on_wall && global.walljump;
  if (!kJump || !((grounded && !ducking) || (from_wall && !grounded))) return;
  if (from_wall) {
    xspeed = -wall_jump_push * facing;
    cling = 0;
    clinging = false;
  }
  dubble_jumped = false;
  yspeed = -jumpspeed;
  bitsound(on_wall ? sndTovinWalljump : sndTovinJump);
}

bool objTovin::can_double_jump() const {
  return global.dubble_jump && kJump && !on_ground() && !dubble_jumped && !on_wall && !in_water;
}

void objTovin::double_jump() {
  if (!can_double_jump()) return;
  dubble_jumped = true;
  yspeed = -jumpspeed;
  bitsound(sndTovinJump);
}

void objTovin::slide_start() {
  if (!global.slide || !ducking || !kJump || !on_ground() || kAimLock) return;
  bitsound(sndTovinWalljump);
  sliding = true;
  slide_counter = 0;
  xspeed = slidespeed * facing;
  if (global.super_slide) world().create<objTovinSlideShockwave>(x, y);
}

void objTovin::wall_test() {
  on_wall = false;
  if (global.walljump && !on_ground() && yspeed >= 0 && !in_water) {
    if (((kLeft || kDash) && wall_ahead(-1)) || ((kRight || kDash) && wall_ahead(1))) {
      on_wall = true;
      if (!clinging) {
        cling = cling_frames;
        clinging = true;
      }
    }
  }
  if (on_wall) {
    dashing = false;
    dubble_jumped = false;
  } else {
    clinging = false;
  }
}

void objTovin::dash_start() {
  if (!global.dash || ducking || !kDash || cling != 0 || in_water) return;
  start_dash(true);
}

// Starts a dash, or chains the next one; `meteor` says whether the Meteor Dash card may add its hitbox.
void objTovin::start_dash(bool meteor) {
  if (kLeft) facing = -1;
  if (kRight) facing = 1;
  if (meteor && equipped(global.meteordash_card)) world().create<objMeteorDash>(x, y);
  bitsound(sndTovinDash);
  dash_counter = 0;
  dashing = true;
  xspeed = dashspeed * facing;
  if (on_wall) {  // a dash away from the wall
    xspeed = -xspeed;
    facing = -facing;
    on_wall = false;
  }
}

void objTovin::dive_start() {
  if (!global.ground_pound || on_ground() || !kDown || !kJump) return;
  vibrate(0.8, 30);
  pounding = true;
  yspeed = 0;
  xspeed = 0;
  pound_counter = 0;
  bitsound(sndTovinPound);
  world().create<objGroundPound>(x, y);
}

void objTovin::slide() {
  ++slide_counter;
  if (kJump && slide_counter > 1 && on_ground() && !ceiling_within(3) && !in_water) {
    sliding = false;
    ducking = false;
    slide_counter = 0;
    yspeed = -jumpspeed;
    xspeed *= 0.25;
    destroy_trails();
    bitsound(sndTovinJump);
  }
  const bool low_ceiling = ceiling_within(1);
  // Held down, a slide started at full speed keeps its speed.
  if (!low_ceiling && (!kDown || std::fabs(xspeed) < slidespeed)) xspeed *= 0.9;
  // Under a low ceiling the slide never stops, and turns at walls.
  if (low_ceiling && std::fabs(xspeed) < 2) {
    xspeed = slidespeed * sign(xspeed);
    if (xspeed == 0) {
      xspeed = -slidespeed * facing;
      facing = -facing;
    }
  }
  if (xspeed == 0 && on_ground()) {
    sliding = false;
    slide_counter = 0;
  }
  vibrate(0.01, 5);
}

void objTovin::dash() {
  // Over the edge of a floor, his height snaps to the grid so that the dash flies level.
  if (yspeed == 0 && yspeed_accel != 0 && !meets_solid(x, y + 1) &&
      (meets_solid(x - xspeed, y + 1) || meets_solid(x + xspeed, y + 1))) {
    y = dash_grid * nearest(y / dash_grid);
  }
  vibrate(0.1, 5);
  ++dash_counter;
  yspeed = 0;
  stored_y = y;
  if (!on_ground()) {
    x = nearest(x);
    y = dash_grid * nearest(y / dash_grid);
    if (meets_solid(x, y)) y = stored_y;
  }
  if (dash_counter >= 12) xspeed *= 0.9;
  if (std::fabs(xspeed) < 1 && dash_counter >= 30 && !kDash) dashing = false;
  if (kDash && wall_ahead(facing)) {
    on_wall = true;
    clinging = true;
    cling = cling_frames;
    dashing = false;
    dash_counter = 0;
  }
  if (std::fabs(xspeed) < 2 && dash_counter >= 15 && kDash) start_dash(dash_counter > 20);
  if (can_double_jump()) {
    dubble_jumped = true;
    yspeed = -jumpspeed;
    xspeed *= 0.25;
    dashing = false;
    dash_counter = 0;
    bitsound(sndTovinJump);
  }
}

void objTovin::dive() {
  xspeed = 0;
  if (on_ground()) {
    vibrate(0.8, 15);
    ++pound_counter;
    audio::stop(sndTovinPound);
    if (pound_counter == 1) bitsound(sndTovinPoundThud);
    if (pound_counter == 3) world().create<objTovinShockwave>(x, y);
  }
  if (pound_counter >= 10 || y >= world().room_height()) pounding = false;
}

void objTovin::land() {
  // Once a landing: the physics sets yspeed to 0 in the next frame.
  if (meets_solid(x, y + 2) && yspeed > 0) {
    bitsound(sndTovinLand);
    vibrate(0.7, 5);
  }
}

void objTovin::choose_mask() {
  mask_index = ducking ? sprMaskTovinDuck : sprMaskTovin;
  if (sliding) mask_index = sprMaskTovinSlide;
}

void objTovin::clamp_to_room() {
  x = std::clamp(x, 0.0, double(world().room_width()));
  y = std::clamp(y, -8.0, double(world().room_height() + 8));
}

void objTovin::destroy_trails() {
  for (objPlayerTrail* trail : world().all_of<objPlayerTrail>()) world().destroy(*trail);
}

// ---- What the hero feels ----

bool objTovin::meets_solid(double at_x, double at_y) const {
  return world().meeting(*this, at_x, at_y, parSolid::info());
}

bool objTovin::ceiling_within(double pixels) const { return meets_solid(x, y - pixels); }

bool objTovin::wall_ahead(int side) const {
  const double at = x + wall_reach * side;
  return world().point_meeting(at, y, parSolid::info()) && world().point_meeting(at, y + wall_span, parSolid::info()) &&
         world().point_meeting(at, y - wall_span, parSolid::info());
}

// ---- The end of a swing aimed down (his other actions are in actions.cpp) ----

// A swing aimed down ends the moment he lands.
void objTovin::end_downward_swing() {
  if (whipping && (aim_dir == DOWN || aim_dir == DOWN_DIAG) && on_ground()) {
    attacking = false;
    whipping = false;
  }
}

// ---- The debug flight ----

void objTovin::on_key_press(int key) {
  if (game_settings().debug && static_cast<input::Key>(key) == input::Key::f1) start_debug_flight();
}

void objTovin::start_debug_flight() { world().change<objPortableTovin, parPlayer>(*this, true); }
