/*
 * Weapon objects for the hero's moves and cards, plus two props that react to weapons. The dive,
 * slide and dash hitboxes copy his position at End Step, after which they read his state flags and
 * destroy themselves once the move is over. The dove is a small state machine instead: it rests,
 * charges along one fixed line and comes back, with AI naming the state and counter timing the
 * rest. Its flight mixes the runtime's own motion, set by move_toward, with yspeed, which fly_off
 * drives.
 */
#include "hero/cards.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/arsenal/hitboxes.h"
#include "assets/sprites/arsenal/props.h"
#include "assets/sprites/hero/familiar.h"
#include "assets/types.h"
#include "core/music.h"
#include "hero/subweapons.h"
#include "hero/tovin.h"
#include "hero/whip.h"

OBJECT_TYPE(objGroundPound);
OBJECT_TYPE(objTovinShockwave);
OBJECT_TYPE(objTovinSlideShockwave);
OBJECT_TYPE(objMeteorDash);
OBJECT_TYPE(objBlazingPace);
OBJECT_TYPE(objDoveFamiliar);
OBJECT_TYPE(objFart);
OBJECT_TYPE(objWarmBoyfriend);

namespace {

constexpr int meteor_full_frames = 30;  // then the aura shrinks away
constexpr int dove_rest_frames = 180;
constexpr double dove_reach_x = 224;
constexpr double dove_reach_y = 160;

}  // namespace

// ---- The dive and the shockwaves ----

void objGroundPound::on_create() {
  parWeapon::on_create();
  sprite_index = sprGroundPound;
  damage = 4;
  i_frames = 12;
  depth = 5;
}

void objGroundPound::on_end_step() {
  const parPlayer* him = hero();
  if (!him) return;
  x = him->x;
  y = him->y;
  if (!him->pounding || him->pound_counter > 0) world().destroy(*this);
}

void objTovinShockwave::on_create() {
  parWeapon::on_create();
  sprite_index = sprTovinShockwave;
  damage = 1;
  i_frames = 3;
  depth = -5;
  bitsound(sndWeaponHolyWaterCrash);
  image_xscale = 1.25;
  world().create(types::objEarthquakeShort, x, y);
}

// Its life is exactly one pass of its animation; no alarm or counter ends it.
void objTovinShockwave::on_animation_end() { world().destroy(*this); }

void objTovinSlideShockwave::on_create() {
  parWeapon::on_create();
  sprite_index = sprTovinSlideShockwave;
  damage = 5;
  i_frames = 3;
  depth = -5;
  bitsound(sndWeaponHolyWaterCrash);
  // Mirrored here already, so it faces the right way before its first End Step.
  if (const parPlayer* him = hero()) image_xscale = him->facing;
}

void objTovinSlideShockwave::on_end_step() {
  const parPlayer* him = hero();
  if (!him) return;
  x = him->x;
  y = him->y;
  image_xscale = him->facing;
  if (!him->sliding) world().destroy(*this);
}

// ---- Meteor Dash ----

void objMeteorDash::on_create() {
  parWeapon::on_create();
  sprite_index = sprMeteorDash;
  damage = 4;
  i_frames = 12;
  depth = 5;
  bitsound(sndMeteorDash);
  if (const parPlayer* him = hero()) image_xscale = him->facing;
  counter = 0;
}

void objMeteorDash::on_end_step() {
  const parPlayer* him = hero();
  if (!him) {
    world().destroy(*this);
    return;
  }
  x = him->x;
  y = him->y;
  if (!him->dashing || him->sliding) {
    world().destroy(*this);
    return;
  }
  // Steps 1 to 30 keep the full height. From a height of 1, eight cuts leave about 0.1001 and the
  // ninth about 0.075, so the aura goes on step 39.
  if (++counter > meteor_full_frames) image_yscale *= 0.75;
  if (image_yscale < 0.1) {
    world().destroy(*this);
    return;
  }
  image_xscale = him->facing;
}

// ---- Blazing Stride ----

void objBlazingPace::on_create() {
  parWeapon::on_create();
  sprite_index = sprBlazingPace;
  damage = 1;
  alarm[0] = 45;
  scrPhysicsInit();
  yspeed_accel = 2;
  bitsound(sndTovinWalljump);
}

void objBlazingPace::on_alarm(int number) {
  parWeapon::on_alarm(number);
  if (number == 0) world().destroy(*this);
}

void objBlazingPace::on_step() { scrPhysics(); }

// ---- The Kinship dove ----

void objDoveFamiliar::on_create() {
  parWeapon::on_create();
  sprite_index = sprDove;
  damage = 8;
  depth = -5;
  scrPhysicsInit();
  fallspeed = 6;
  AI = CHILL;
  counter = 0;
  chasing = false;
}

// Clears the timer and the picture but leaves AI alone, so callers set the next state themselves.
void objDoveFamiliar::ai_lap() {
  ++ai_step;
  counter = 0;
  image_index = 0;
}

void objDoveFamiliar::fly_off() {
  yspeed -= 0.5;
  // Under a ceiling it is lifted 2 further each step, so solids can't hold it in the room.
  if (world().meeting(*this, x, y - 1, parSolid::info())) y -= 2;
  if (y < world().view.y - 16) world().destroy(*this);
}

void objDoveFamiliar::on_begin_step() {
  depth = -5;
  if (!player_exists()) fly_off();
  // The first call may already have destroyed it, hence alive(). With neither hero nor card both
  // calls run, and it gains 1 of upward speed a step instead of 0.5.
  if (alive() && !equipped(global.kinship_card)) fly_off();
}

void objDoveFamiliar::on_end_step() {
  scrPhysics();
  switch (AI) {
    case CHILL: chill(); break;
    case CHARGE: charge(); break;
    case RETURN: come_back(); break;
    default: break;
  }
}

void objDoveFamiliar::chill() {
  // The count goes on with no enemy about, so after a long rest the first one to appear is charged
  // at once.
  if (++counter > dove_rest_frames && world().exists(parEnemy::info())) {
    ai_lap();
    AI = CHARGE;
    chasing = false;
  }
  sprite_set(equipped(global.cursed_card) ? sprSeiryu : sprDove, 1);
  const auto* him = world().first<objTovin>();
  if (!him) return;
  image_xscale = him->facing;
  // With him at x 200 facing right (1) the resting point is x 168; facing left (-1) it is 232.
  const double rest_x = him->x - 32 * image_xscale;
  const double rest_y = him->y - 24;
  if (std::fabs(rest_x - x) <= 16 && std::fabs(rest_y - y) <= 16) {
    // Near its resting point it circles lazily.
    double now = speed();
    // Arriving at speed 2, it slows over eight steps to 0.4 and stays there.
    if (now > 0.5) now -= 0.2;
    set_motion(now, direction() - 5 * image_xscale);
  } else {
    move_toward(rest_x, rest_y, 2);
    x = std::round(x);
    y = std::round(y);
  }
}

void objDoveFamiliar::charge() {
  if (equipped(global.cursed_card)) {
    sprite_set(sprSeiryuAttack, 1);
  } else {
    sprite_set(sprDoveAttack, 0);
    image_index = 0;
  }
  if (world().exists(parEnemy::info())) {
    // Refreshed even in flight, but only the step that chooses the line reads it.
    chase_me = static_cast<parEnemy*>(world().nearest(parEnemy::info(), x, y));
  }
  if (chasing) return;
  if (!chase_me) {
    // Its target went before the charge chose its line: it rests again rather than hang still for good.
    AI = CHILL;
    return;
  }
  chasing = true;
  const parEnemy& target = *chase_me;
  image_xscale = target.x < x ? -1 : 1;
  if (std::fabs(target.x - x) < dove_reach_x && std::fabs(target.y - y) < dove_reach_y) {
    move_toward(target.x, target.y, 3);  // a straight line, never corrected
  } else {
    // Out of reach, say 230 away sideways: counter was cleared on leaving chill, so a whole rest
    // passes before the next try, and chill clears chasing.
    AI = CHILL;
    sprite_set(equipped(global.cursed_card) ? sprSeiryu : sprDove, 1);
  }
}

void objDoveFamiliar::come_back() {
  const auto* him = world().first<objTovin>();
  if (equipped(global.cursed_card)) {
    sprite_set(sprSeiryu, 1);
    if (him) image_xscale = him->x < x ? -1 : 1;
  } else {
    sprite_set(sprDoveAttack, 0);
    image_index = 1;
  }
  if (!him) return;
  // Aimed afresh each step, unlike the charge, so it still finds him while he moves.
  move_toward(him->x, him->y, 3);
  if (std::fabs(him->x - x) <= 32 && std::fabs(him->y - y) <= 32) {
    ai_lap();
    AI = CHILL;
  }
}

// A charge flies on past its target until it leaves the view, then comes back.
void objDoveFamiliar::on_outside_view() {
  // A yspeed other than 0 means fly_off is at work, and a dove leaving for good must not be turned
  // back.
  if (AI == CHARGE && yspeed == 0) {
    ai_lap();
    AI = RETURN;
  }
}

void objDoveFamiliar::on_room_start() {
  // Only its place changes; the state and its count carry on.
  if (const parPlayer* him = hero()) {
    x = him->x;
    y = him->y;
  }
}

// ---- Room props ----

objFart::objFart() {
  sprite_index = sprFart;
  on_collision<&objFart::touch>(objWhip::info());
}

void objFart::touch(parWeapon&) { bitsound(sndTovinDamage); }

objWarmBoyfriend::objWarmBoyfriend() {
  sprite_index = sprWarmBoyfriend;
  on_collision<&objWarmBoyfriend::touch>(objHolyFlame::info());
}

void objWarmBoyfriend::on_create() {
  depth = 15;
  // Held still so that the picture changes only through touch, and nothing sets it back to 0.
  image_speed = 0;
  image_index = 0;
}

void objWarmBoyfriend::touch(parWeapon&) { image_index = 1; }
