#include "enemies/water.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/water.h"
#include "assets/types.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyFishman);
OBJECT_TYPE(objEnemyFishmanBullet);
OBJECT_TYPE(objEnemyWaterBlob);

namespace {
constexpr int splash_drops = 4;

void splash(double x, double y) {
  bitsound(sndWaterSploosh);
  for (int drop = 0; drop < splash_drops; ++drop) world().create(types::objSploosh, x, y);
}
}  // namespace

// ---- The Fish-Man ----

namespace {
constexpr double fish_fall = 0.2;
constexpr int least_patience = 60;
constexpr int extra_patience = 60;
constexpr double far_away = -42069;  // where it waits before it shows up
constexpr int show_up_after = 60;
constexpr int show_up_alarm = 0;
constexpr int first_land_step = 2;
constexpr int blobs_brought = 2;
constexpr int blob_spread = 12;

constexpr double drag = 0.9;
constexpr double depth_kept = 32;  // it sinks until the surface lies this far above it
constexpr double sink = 1;
constexpr double sees_within = 200;
constexpr int new_drift_every = 60;
constexpr double drift_accel = 0.05;
constexpr double wall_ahead = 8;
constexpr double leaps_beyond = 48;  // it leaps only once the hero is this far off

constexpr double leap = -6;
constexpr double still = 0.1;
constexpr double climb_through = 2;

constexpr int walk_frames = 120;
constexpr int wander_frames = 180;
constexpr double walk_accel = 0.2;
constexpr double walk_top = 0.8;

constexpr int shot_at = 61;
constexpr int shoot_frames = 120;
constexpr double recoil = -3;
constexpr double mouth = 10;  // above its origin

constexpr double dive_accel = 0.1;
}  // namespace

bool objEnemyFishman::in_water() const { return touching(parWater::info()); }

void objEnemyFishman::on_create() {
  parEnemy::on_create();
  hp = 4;
  enemy_number = 3;
  start_script(SWIM);
  personality = least_patience + rng::whole(0, extra_patience);
  jumped = false;
  other_counter = 0;
  dir = 1;
  yspeed_accel = fish_fall;
  sprite_index = sprFishman;
  ai_step = in_water() ? 0 : first_land_step;
  x = far_away;
  y = far_away;
  alarm[show_up_alarm] = show_up_after;
}

void objEnemyFishman::on_alarm(int number) {
  parEnemy::on_alarm(number);
  if (number != show_up_alarm) return;
  x = xstart;
  y = ystart;
}

// Every death brings a fresh one to its spot, a second later.
void objEnemyFishman::on_destroy() {
  parEnemy::on_destroy();
  world().create<objEnemyFishman>(xstart, ystart);
}

void objEnemyFishman::on_room_start() {
  if (!global.dash) return;
  for (int blob = 0; blob < blobs_brought; ++blob) {
    world().create<objEnemyWaterBlob>(xstart - blob_spread + rng::whole(0, 2 * blob_spread), ystart);
  }
}

void objEnemyFishman::behave() {
  AI = current(cycle);
  scrPhysics();
  if (AI != SHOOT) face_motion();
  apply_speed_floor();
  switch (AI) {
    case SWIM: swim(); break;
    case EMERGE: emerge(); break;
    case WANDER: wander(); break;
    case SHOOT: shoot(); break;
    case DIVE: dive(); break;
    default: break;
  }
  // Touching water always means swimming.
  if (ai_step > 1 && in_water()) {
    counter = 0;
    ai_step = 0;
  }
}

// Drifts to and fro under the surface, by the runtime's own motion, until the hero has been in sight a while.
void objEnemyFishman::swim() {
  jumped = false;
  sprite_set(sprFishmanHide, 1);
  yspeed = 0;
  xspeed *= drag;
  if (world().point_meeting(x, y - depth_kept, parWater::info())) {
    vspeed *= drag;
  } else {
    vspeed = sink;
  }
  if (hero_apart() < sees_within && in_view()) ++counter;
  ++other_counter;
  if (other_counter % new_drift_every == 0) dir = rng::real(-1, 1);
  if (dir > 0 && hspeed < dir) hspeed += drift_accel;
  if (dir < 0 && hspeed > dir) hspeed -= drift_accel;
  image_xscale = sign(hspeed);  // with no drift at all it has no width
  if (!place_free(x + sign(hspeed) * wall_ahead, y)) hspeed = 0;
  if (counter > personality && hero_apart() > leaps_beyond) {
    bitsound(sndWaterSploosh);
    other_counter = 0;
    hspeed = 0;
    ai_lap();
  }
}

// Leaps out of the water and up through a floor above it, landing on it.
void objEnemyFishman::emerge() {
  xspeed = 0;
  yspeed = 0;
  sprite_set(sprFishmanJump, 1);
  if (in_water() && !jumped) {
    jumped = true;
    vspeed = leap;
  }
  vspeed *= drag;
  if (std::fabs(vspeed) < still) vspeed = 0;
  const bool in_wall = !place_free(x, y);
  if (vspeed == 0 && !in_wall) {
    ai_lap();
  } else if (vspeed == 0) {
    y += climb_through;
  } else if (vspeed < 0 && in_wall) {
    y -= climb_through;
  }
}

// Walks at the hero, then stands a moment.
void objEnemyFishman::wander() {
  ++counter;
  if (counter < walk_frames) {
    sprite_set(place_free(x, y + 1) ? sprFishmanJump : sprFishman, 1);
    const double hero_x = hero_position().x;
    if (hero_x < x && xspeed > -walk_top) xspeed -= walk_accel;
    if (hero_x > x && xspeed < walk_top) xspeed += walk_accel;
  } else {
    sprite_set(sprFishman, 0);
    image_index = 0;
    xspeed *= drag;
  }
  if (counter > wander_frames) ai_lap();
}

// Rears back and spits a fireball, recoiling from the shot.
void objEnemyFishman::shoot() {
  sprite_set(sprFishmanShoot, 0);
  ++counter;
  image_index = counter < shot_at ? 0 : 1;
  xspeed *= drag;
  if (counter == shot_at) {
    xspeed = recoil * facing();
    world().create<objEnemyFishmanBullet>(x, y - mouth)->image_xscale = image_xscale;
  }
  if (counter > shoot_frames) ai_lap();
}

// Sinks through the floor back into the water.
void objEnemyFishman::dive() {
  sprite_set(sprFishmanJump, 1);
  xspeed = 0;
  if (in_water()) {
    vspeed *= drag;
  } else {
    vspeed += dive_accel;
  }
}

// ---- The fireball ----

namespace {
constexpr double fire_speed = 4;
}

void objEnemyFishmanBullet::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprFishmanBullet;
  bitsound(sndWeaponHolyWaterCrash);
}

void objEnemyFishmanBullet::on_destroy() { world().create(types::objExplosionSmall, x, y); }

void objEnemyFishmanBullet::behave() {
  image_speed = 1;
  x += fire_speed * facing();
}

// ---- The Water Blob ----

namespace {
constexpr int first_out_step = 1;  // it hides only once
constexpr double hidden_at = -64;
constexpr double wakes_within_y = 128;
constexpr double pop = -1;
constexpr double extra_pop = 3;
constexpr double blob_band = 8;
constexpr double blob_accel = 0.05;
constexpr double blob_speed = 2;
}  // namespace

void objEnemyWaterBlob::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 26;
  start_script(HIDE);
  sprite_index = sprWaterBlob;
}

void objEnemyWaterBlob::on_destroy() {
  parEnemy::on_destroy();
  splash(x, y);
}

void objEnemyWaterBlob::behave() {
  sprite_set(sprWaterBlob, 1);
  if (ai_step >= static_cast<int>(cycle.size())) ai_step = first_out_step;
  AI = current(cycle);
  scrDefyPhysics();
  if (AI == HIDE) hide();
  if (AI == BLOB) blob();
}

// Out of the room until the hero comes near its spot; out of water it pops up as it appears.
void objEnemyWaterBlob::hide() {
  xspeed = 0;
  yspeed = 0;
  x = hidden_at;
  y = hidden_at;
  const Vec hero = hero_position();
  if (std::fabs(hero.x - xstart) >= eyesight || std::fabs(hero.y - ystart) >= wakes_within_y) return;
  x = xstart;
  y = ystart;
  yspeed = touching(parWater::info()) ? 0 : pop - rng::real(0, extra_pop);
  splash(x, y);
  ai_lap();
}

void objEnemyWaterBlob::blob() {
  face_player(blob_band);
  walk(blob_accel, blob_speed);
  const double hero_y = hero_position().y;
  if (hero_y > y && yspeed < blob_speed) yspeed += blob_accel;
  if (hero_y < y && yspeed > -blob_speed) yspeed -= blob_accel;
}
