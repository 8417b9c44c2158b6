#include "enemies/skeleton.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/skeletons.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemySkeleton);
OBJECT_TYPE(objEnemyFrostyBones);
OBJECT_TYPE(objEnemyJackOBones);
OBJECT_TYPE(objEnemySkeletonBone);
OBJECT_TYPE(objEnemyFrostyBonesBone);
OBJECT_TYPE(objEnemyJackOBonesBullet);

namespace {
constexpr double fall_accel = 0.2;
constexpr double slow_down = 0.75;  // each frame while it stands to notice or throw
constexpr int notice_frames = 15;
constexpr parEnemy::PostRound skeleton_round{
    .range = 64, .new_goal_every = 20, .frames = 60, .accel = 0.25, .speed = 1.5};
constexpr int fewest_throws = 2;  // the count starts at 2, so this is one bone
constexpr int most_extra_throws = 3;
constexpr double jump_up = 3;
constexpr double jump_across = 2;
constexpr int jump_frames = 15;
}  // namespace

// ---- The skeleton ----

void objEnemySkeleton::on_create() {
  parEnemy::on_create();
  hp = 8;
  damage = 1;
  enemy_number = 15;
  start_script(NOTICE);
  yspeed_accel = fall_accel;
  sprite_index = look().stand;
}

objEnemySkeleton::Look objEnemySkeleton::look() const {
  return {sprSkeleton, sprSkeletonThrow, objEnemySkeletonBone::info()};
}

void objEnemySkeleton::behave() {
  image_speed = 1;
  AI = touching(parHazard::info()) ? JUMP : current(cycle);
  scrPhysics();
  apply_speed_floor();
  switch (AI) {
    case NOTICE: notice(); break;
    case PACE: pace(); break;
    case THROW: hurl(); break;
    case JUMP: jump(); break;
    default: break;
  }
  stop_at_ledge();
}

// Stands and waits until the hero has been in sight a while.
void objEnemySkeleton::notice() {
  sprite_set(look().stand, 0);
  xspeed *= slow_down;
  face_player(0);
  if (hero_apart() < eyesight) ++counter;
  if (counter == notice_frames) ai_lap();
}

// Walks to and fro about its post, toward a new spot every few steps, facing the hero all the while.
void objEnemySkeleton::pace() {
  sprite_set(look().stand, 1);
  pace_about_post(skeleton_round, dest_x);
}

// Stands and throws; each loop of the throwing picture lets one bone go (on_animation_end).
void objEnemySkeleton::hurl() {
  sprite_set(look().hurl, 1);
  xspeed *= slow_down;
  face_player(0);
  if (counter == 0) {
    counter = fewest_throws;
    image_index = 0;
    stop_point = fewest_throws + rng::whole(0, most_extra_throws);
  }
  if (counter > stop_point) ai_lap();
}

// A hop toward its post, which also takes it out of a hazard.
void objEnemySkeleton::jump() {
  sprite_set(look().stand, 0);
  hop_to_post(jump_up, jump_across, jump_frames);
}

void objEnemySkeleton::on_animation_end() {
  if (AI != THROW) return;
  world().create(look().bone, x, y);
  ++counter;
}

// ---- The look-alikes ----

void objEnemyFrostyBones::on_create() {
  objEnemySkeleton::on_create();
  enemy_number = 39;
}

objEnemySkeleton::Look objEnemyFrostyBones::look() const {
  return {sprFrostyBones, sprFrostyBonesThrow, objEnemyFrostyBonesBone::info()};
}

void objEnemyJackOBones::on_create() {
  objEnemySkeleton::on_create();
  enemy_number = 35;
}

objEnemySkeleton::Look objEnemyJackOBones::look() const {
  return {sprJackOBones, sprJackOBonesThrow, objEnemyJackOBonesBullet::info()};
}

// ---- What they throw ----

namespace {
constexpr double bone_rise = -5;
constexpr double bone_least_speed = 0.5;
constexpr double bone_extra_speed = 3;
constexpr double ice_speed = 3;
constexpr double ice_depth = -1;
constexpr double shot_gravity = 0.1;
constexpr double shot_fall_limit = 8;
constexpr double shot_rise = -2;
constexpr double shot_extra_rise = 4;
constexpr double shot_speed = 2;
constexpr double floor_bounce = -0.9;
}  // namespace

void objEnemySkeletonBone::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprSkeletonBone;
  face_player(0);
  yspeed_accel = fall_accel;
  yspeed = bone_rise;
  xspeed = facing() * (bone_least_speed + rng::real(0, bone_extra_speed));
  bitsound(sndWeaponKnife);
}

// The fall is its own gravity field, with no limit; the ice bone has none.
void objEnemySkeletonBone::behave() {
  image_speed = 1;
  scrDefyPhysics();
  yspeed += yspeed_accel;
  if (y > world().view.rect().bottom()) world().destroy(*this);
}

void objEnemyFrostyBonesBone::on_create() {
  objEnemySkeletonBone::on_create();
  sprite_index = sprFrostyBonesBone;
  scrPhysicsInit();
  const Vec hero = hero_position();
  aim_at(hero.x, hero.y, ice_speed);
  bitsound(sndWeaponKnife);
  depth = ice_depth;
}

void objEnemyJackOBonesBullet::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprJackOBonesBullet;
  yspeed_accel = shot_gravity;
  fallspeed = shot_fall_limit;
  yspeed = shot_rise - rng::real(0, shot_extra_rise);
  face_player(0);
  xspeed = facing() * shot_speed;
  bounce_count = 0;
}

void objEnemyJackOBonesBullet::behave() {
  image_speed = 1;
  scrPhysics();
  if (!place_free(x, y + 1) && yspeed >= 0) {
    yspeed *= floor_bounce;
    bitsound(sndThudWet);
    if (++bounce_count == last_bounce) {
      world().destroy(*this);
      return;
    }
  }
  if (!place_free(x, y - 1) && yspeed <= 0) {
    yspeed = -yspeed;
    bitsound(sndThudWet);
  }
  if (!place_free(x + facing(), y)) {
    image_xscale = -image_xscale;
    xspeed = facing() * shot_speed;
    bitsound(sndThudWet);
  }
}
