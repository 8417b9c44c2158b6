#include "enemies/zombie.h"

#include <cmath>

#include "assets/sprites/enemies/zombies.h"
#include "assets/types.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyZombie);
OBJECT_TYPE(objEnemyMudman);
OBJECT_TYPE(objEnemySwampThing);

namespace {
constexpr double fall_accel = 0.2;
constexpr double least_stalk = 0.1;
constexpr double most_stalk = 0.6;
constexpr double mudman_stalk = 0.2;
constexpr double drag = 0.8;          // while it rises or melts
constexpr double wakes_within = 176;  // the goo counts while the hero is this near
constexpr int goo_wait = 60;
constexpr double stalk_accel = 0.1;
constexpr double stalks_within = 160;  // only frames with the hero this near count toward the rush
constexpr int stalk_frames = 90;
constexpr double rush_speed = 1.5;
constexpr double rush_accel = 0.1;
constexpr int rush_frames = 180;
constexpr double whip_reach = 64;
}  // namespace

void Riser::on_create() {
  parEnemy::on_create();
  start_script(APPEAR);
  goo_time = 0;
  personality = rng::real(least_stalk, most_stalk);
  yspeed_accel = fall_accel;
}

void Riser::behave() {
  scrPhysics();
  apply_speed_floor();
  face_motion();
  AI = current(cycle);
  switch (AI) {
    case APPEAR: appear(); break;
    case STALK: stalk(); break;
    case DASH: dash(); break;
    case MELT: melt(); break;
    default: break;
  }
}

bool Riser::whip_near() const { return hero_apart() < whip_reach && world().exists(types::objWhip); }

// Lies as goo until the hero has been near a second, then rises: the rise ends with its picture (on_animation_end).
void Riser::appear() {
  xspeed *= drag;
  image_speed = 1;
  if (!player_exists()) return;
  if (hero_apart() > wakes_within) {
    sprite_index = look().goo;
    counter = 0;
    goo_time = 0;
    return;
  }
  ++goo_time;
  if (goo_time <= goo_wait) {
    sprite_index = look().goo;
    return;
  }
  sprite_index = look().rising;
  ++counter;
  if (counter == 1) image_index = 0;
}

// Shambles after the hero; only time spent near him brings on the rush.
void Riser::stalk() {
  sprite_set(look().walk, 1);
  seek_x(hero_position().x, stalk_accel, personality);
  if (hero_apart() < stalks_within) ++counter;
  if (counter == stalk_frames) ai_lap();
  if (shy() && whip_near()) {
    // Straight past the rush into the melt.
    ai_lap();
    ai_lap();
  }
}

void Riser::dash() {
  sprite_set(look().rush, 1);
  if (std::fabs(xspeed) < rush_speed) xspeed += rush_accel * facing();
  ++counter;
  if (counter == rush_frames || (!shy() && whip_near())) ai_lap();
}

void Riser::melt() {
  sprite_set(look().melt, 1);
  xspeed *= drag;
}

void Riser::on_animation_end() {
  const bool risen = AI == APPEAR && counter > 0;
  if (!risen && AI != MELT) return;
  ai_lap();
  goo_time = 0;
  image_speed = 0;
}

// ---- The three kinds ----

void objEnemyZombie::on_create() {
  Riser::on_create();
  hp = 1;
  enemy_number = 0;
  sprite_index = look().goo;
}

Riser::Look objEnemyZombie::look() const {
  return {sprZombieGoo, sprZombieSpawn, sprZombie, sprZombieCharge, sprZombieMelt};
}

void objEnemyMudman::on_create() {
  objEnemyZombie::on_create();
  personality = mudman_stalk;
  hp = 80;
  enemy_number = 28;
}

Riser::Look objEnemyMudman::look() const {
  return {sprMudmanGoo, sprMudmanSpawn, sprMudman, sprMudmanCharge, sprMudmanMelt};
}

void objEnemySwampThing::on_create() {
  Riser::on_create();
  hp = 16;
  enemy_number = 25;
  sprite_index = look().goo;
}

Riser::Look objEnemySwampThing::look() const {
  return {sprSwampThingGoo, sprSwampThingSpawn, sprSwampThing, sprSwampThingCharge, sprSwampThingMelt};
}
