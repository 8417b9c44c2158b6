#include "enemies/creepers.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/skeletons2.h"
#include "assets/types.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyCreeperBones);
OBJECT_TYPE(objEnemyCreeperBonesBone);
OBJECT_TYPE(objEnemyBloodSkeleton);
OBJECT_TYPE(objEnemyBloodSkeletonMelted);
OBJECT_TYPE(objEnemyYorick);
OBJECT_TYPE(objEnemyYorickHead);

namespace {
constexpr double bone_fall = 0.2;
}  // namespace

// ---- Creeper Bones ----

namespace {
constexpr double creeper_life = 45;
constexpr int new_goal_every = 60;
constexpr int wander_range = 200;  // either side of where it stands
constexpr double at_goal = 16;
constexpr int standing_frame = 1;
constexpr double brake = 0.5;
constexpr double wander_accel = 0.25;
constexpr double wander_speed = 0.75;
constexpr double temper_height = 32;
constexpr int temper_frames = 30;
constexpr int rumble_frames = 120;
constexpr double shard_speed = 4;
constexpr int shard_pictures = 8;
}  // namespace

void objEnemyCreeperBones::on_create() {
  parEnemy::on_create();
  hp = creeper_life;
  enemy_number = 40;
  start_script(CHILL);
  yspeed_accel = bone_fall;
  rage_counter = 0;
  dest_x = x;
  sprite_index = sprCreeperBones;
}

void objEnemyCreeperBones::behave() {
  scrPhysics();
  AI = current(cycle);
  apply_speed_floor();
  face_motion();
  switch (AI) {
    case CHILL: chill(); break;
    case RUMBLE: rumble(); break;
    case SPLODE: splode(); return;  // it may be gone
    default: break;
  }
  stop_at_ledge();
}

// Ambles to a spot now this side, now that, and loses its temper with a hero who stays close or hits it at all.
void objEnemyCreeperBones::chill() {
  sprite_set(sprCreeperBones, 1);
  if (counter % new_goal_every == 0) dest_x = x - wander_range + rng::whole(0, 2 * wander_range);
  ++counter;
  if (counter == 1) rage_counter = 0;
  if (std::fabs(dest_x - x) < at_goal) {
    sprite_set(sprCreeperBones, 0);
    image_index = standing_frame;
    xspeed *= brake;
  }
  seek_x(dest_x, wander_accel, wander_speed);
  const Vec hero = hero_position();
  if (hero_apart() < temper_range && std::fabs(hero.y - y) < temper_height) ++rage_counter;
  if (rage_counter >= temper_frames) ai_lap();
  if (hp < creeper_life) ai_lap();
}

// Stands and shakes, rattling, the warning before the burst.
void objEnemyCreeperBones::rumble() {
  sprite_set(sprCreeperBones, 0);
  image_index = standing_frame;
  xspeed *= brake;
  ++counter;
  if (counter == 1) bitsound(sndCrumble);
  x += counter % 2 == 0 ? 1 : -1;
  if (counter == rumble_frames) ai_lap();
}

// Swells and flies apart: the shards are all that is left, and it leaves with its life, so with no loot and no count.
void objEnemyCreeperBones::splode() {
  ++counter;
  sprite_set(sprCreeperBonesBoom, 1);
  if (counter == 1) image_index = 0;
  if (image_index < frame_count()) return;
  bitsound(sndEnemyPound);
  world().create(types::objEarthquakeShort, x, y);
  for (int shard = 0; shard < shards; ++shard) world().create<objEnemyCreeperBonesBone>(x, y);
  world().destroy(*this);
}

void objEnemyCreeperBonesBone::on_create() {
  EnemyProjectile::on_create();
  damage = 2;
  sprite_index = sprCreeperBonesBone;
  const Vec flight = Vec::polar(shard_speed, rng::real(0, 360));
  xspeed = flight.x;
  yspeed = flight.y;
  image_index = rng::whole(0, shard_pictures - 1);
}

void objEnemyCreeperBonesBone::behave() {
  image_speed = 1;
  scrDefyPhysics();
}

// ---- The Blood Skeleton ----

namespace {
constexpr int most_personality = 20;
constexpr int dart_every = 20;
constexpr double dart_speed = 2;
constexpr double dart_left_below = -1;  // already rushing left, it does not dart again
constexpr double glide = 0.9;
constexpr int steps_apart = 4;
}  // namespace

objEnemyBloodSkeleton::objEnemyBloodSkeleton() { on_collision<&objEnemyBloodSkeleton::make_room>(); }

void objEnemyBloodSkeleton::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 41;
  start_script(0);
  yspeed_accel = bone_fall;
  personality = rng::whole(0, most_personality);
  sprite_index = sprBloodSkeleton;
}

void objEnemyBloodSkeleton::behave() {
  sprite_set(sprBloodSkeleton, std::fabs(xspeed));
  scrPhysics();
  apply_speed_floor();
  face_motion();
  ++counter;
  if (counter % (dart_every + personality) == 0) {
    const double hero_x = hero_position().x;
    if (hero_x > x) xspeed = dart_speed;
    if (hero_x < x && xspeed > dart_left_below) xspeed = -dart_speed;
  } else {
    xspeed *= glide;
  }
  stop_at_ledge();
}

// Two of them step apart along the floor, never off it nor into a wall. Two on the very same spot part by age.
void objEnemyBloodSkeleton::make_room(objEnemyBloodSkeleton& other) {
  int away = x < other.x ? -1 : 1;
  if (x == other.x) away = serial() < other.serial() ? -1 : 1;
  for (int step = 0; step < steps_apart; ++step) {
    if (place_free(x + away, y) && !place_free(x + away, y + 1)) x += away;
  }
}

void objEnemyBloodSkeleton::on_destroy() {
  bitsound(sndDrip);
  world().create<objEnemyBloodSkeletonMelted>(x, y)->image_xscale = image_xscale;
  count_kill();
}

void objEnemyBloodSkeletonMelted::on_create() {
  sprite_set(sprBloodSkeletonMelt, 1);
  depth = 0;
}

void objEnemyBloodSkeletonMelted::on_animation_end() {
  if (sprite_index == sprBloodSkeletonMelt) {
    sprite_set(sprBloodSkeletonPuddle, 1);
    alarm[0] = puddle_frames;
  }
  // The puddle bubbles faster with every loop until it stands up.
  if (sprite_index == sprBloodSkeletonPuddle) {
    bitsound(sndDrip);
    image_speed += 0.5;
  }
  if (sprite_index == sprBloodSkeletonRevive) {
    world().create<objEnemyBloodSkeleton>(x, y)->image_xscale = image_xscale;
    world().destroy(*this);
  }
}

void objEnemyBloodSkeletonMelted::on_alarm(int number) {
  if (number != 0) return;
  sprite_set(sprBloodSkeletonRevive, 1);
  image_index = 0;
}

// ---- Yorick ----

namespace {
constexpr double chase_accel = 0.1;
constexpr double return_accel = 0.5;
constexpr double most_kick = 4;
constexpr double kick_rise = 1;
constexpr double most_extra_rise = 3;
constexpr double bounce_below = 2;
constexpr double bounce_from = 0.1;
constexpr double roll = 0.9;
constexpr double back_into_room = 2;
constexpr int head_resting = 0;
constexpr int head_flying = 1;
}  // namespace

void objEnemyYorick::on_create() {
  parEnemy::on_create();
  hp = 20;
  enemy_number = 30;
  start_script(0);
  yspeed_accel = bone_fall;
  sprite_index = sprYorick;
  special_id = world().create<objEnemyYorickHead>(x, y);
}

// Runs after his head; once it is gone, he swings for ever about the spot where he rose.
void objEnemyYorick::behave() {
  image_speed = xspeed / walkspeed;  // backward while he runs left
  face_motion();
  scrPhysics();
  if (const objEnemyYorickHead* head = special_id.get()) {
    seek_x(head->x, chase_accel, walkspeed);
  } else {
    seek_x(xstart, return_accel, 2 * walkspeed);
  }
}

void objEnemyYorickHead::on_create() {
  EnemyProjectile::on_create();
  yspeed_accel = bone_fall;
  sprite_index = sprYorickHead;
}

void objEnemyYorickHead::behave() {
  scrPhysics();
  image_speed = 0;
  image_index = on_ground() ? head_resting : head_flying;
  if (touching(objEnemyYorick::info()) && on_ground()) kicked();
  bounce();
  if (on_ground()) xspeed *= roll;
  face_motion();
  // Outside the room it is sent back, not held.
  if (x < 0) xspeed = back_into_room;
  if (x > world().room_width()) xspeed = -back_into_room;
}

// Up and back toward where it started.
void objEnemyYorickHead::kicked() {
  if (in_view()) bitsound(sndThudWet);
  const double toward_start = x > xstart ? -1 : 1;
  xspeed = toward_start * rng::real(0, most_kick);
  yspeed = -kick_rise - rng::real(0, most_extra_rise);
}

void objEnemyYorickHead::bounce() {
  if (place_free(x, y + bounce_below) || yspeed <= bounce_from) return;
  xspeed *= roll;
  yspeed = -yspeed / 2;
  if (in_view()) bitsound(sndThudWet);
}

void objEnemyYorickHead::on_destroy() { world().create(types::objExplosion, x, y); }
