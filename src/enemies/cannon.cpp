#include "enemies/cannon.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/cannon.h"
#include "assets/types.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyDragonSkullCannon);
OBJECT_TYPE(objEnemyDragonSkullBullet);
OBJECT_TYPE(objEnemyDragonSkullFlame);

namespace {
constexpr double fall_accel = 0.2;
constexpr int least_eyesight = 160;
constexpr int extra_eyesight = 160;
constexpr int least_stare = 60;
constexpr int extra_stare = 60;
constexpr int most_lift = 8;  // pixels a frame that a cannon is lifted out of the one below
constexpr int look_about_every = 120;
constexpr double band_height = 32;  // how far above or below it sees the hero
constexpr int open_before_firing = 15;
constexpr int volley_wind_up = 30;
constexpr int volley_frames = 60;
constexpr double flame_reach = 40;
constexpr int flame_cool_down = 60;
}  // namespace

void objEnemyDragonSkullCannon::on_create() {
  parEnemy::on_create();
  hp = 24;
  damage = 1;
  enemy_number = 7;
  start_script(PATROL);
  eyesight = least_eyesight + rng::whole(0, extra_eyesight);
  personality = least_stare + rng::whole(0, extra_stare);
  startled = 0;
  frequency = 10;
  yspeed_accel = fall_accel;
  fallspeed = 4;
  if (rng::whole(0, 1) == 1) image_xscale = -1;
  sprite_index = sprDragonSkullCannon;
  image_speed = 0;
}

void objEnemyDragonSkullCannon::behave() {
  AI = current(cycle);
  scrPhysics();
  settle_on_the_stack();
  image_speed = 0;
  switch (AI) {
    case PATROL: patrol(); break;
    case STARE: stare(); break;
    case MACHINEGUN: machinegun(); break;
    default: break;
  }
  startle();
}

// Cannons are no floor to the terrain, so one on another is stopped and lifted out of it by hand. Only the upper of
// two is lifted: were the lower one lifted too, it would climb into the upper, and the two would rise for ever.
void objEnemyDragonSkullCannon::settle_on_the_stack() {
  if (world().meeting(*this, x, y + 1, info())) yspeed = 0;
  for (int lift = 0; lift < most_lift && sits_in_one_below(); ++lift) y -= 1;
}

bool objEnemyDragonSkullCannon::sits_in_one_below() const {
  for (const Instance* other : world().instances_at(*this, x, y, info())) {
    if (other->y >= y) return true;
  }
  return false;
}

bool objEnemyDragonSkullCannon::hero_within(double across) const {
  return hero_apart() <= across && std::fabs(hero_position().y - y) < band_height;
}

// Looks one way, then, every two seconds, opens its jaws and looks the other, until the hero is in its band.
void objEnemyDragonSkullCannon::patrol() {
  image_index = SHUT;
  ++counter;
  if (counter % look_about_every == 0) {
    image_index = OPEN;
    image_xscale = -image_xscale;
  }
  if (hero_within(eyesight)) ai_lap();
}

void objEnemyDragonSkullCannon::stare() {
  face_player(0);
  image_index = SHUT;
  ++counter;
  if (counter == personality) ai_lap();
}

// Jaws open a quarter second, then the fire shows in them, then three fireballs.
void objEnemyDragonSkullCannon::machinegun() {
  face_player(0);
  ++counter;
  image_index = counter <= open_before_firing ? OPEN : FIRING;
  if (counter > volley_wind_up && counter % frequency == 0) world().create<objEnemyDragonSkullBullet>(x, y);
  if (counter == volley_frames) ai_lap();
}

// A hero at its jaws, while it is not firing, gets a breath of flame; its mouth stays open while it cools.
void objEnemyDragonSkullCannon::startle() {
  if ((AI == PATROL || AI == STARE) && startled == 0 && hero_within(flame_reach)) {
    face_player(0);
    image_index = OPEN;
    world().create<objEnemyDragonSkullFlame>(x, y);
    startled = flame_cool_down;
  }
  if (startled > 0) {
    --startled;
    image_index = OPEN;
  }
}

// ---- What it breathes ----

namespace {
constexpr double fireball_speed = 4;
}  // namespace

void objEnemyDragonSkullBullet::on_create() {
  EnemyProjectile::on_create();
  damage = 1;
  sprite_index = sprDragonSkullBullet;
  face_player(0);
  bitsound(sndWeaponHolyWaterCrash);
}

void objEnemyDragonSkullBullet::behave() {
  image_speed = 1;
  x += facing() * fireball_speed;
}

void objEnemyDragonSkullBullet::on_destroy() { world().create(types::objExplosionSmall, x, y); }

void objEnemyDragonSkullFlame::on_create() {
  parEnemy::on_create();
  hp = 999;
  damage = 1;
  start_script(0);
  sprite_index = sprDragonSkullFlame;
  face_player(0);
  bitsound(sndMeteorDash);
}
