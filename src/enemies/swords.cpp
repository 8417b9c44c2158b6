#include "enemies/swords.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/enemies/swords.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyBoneScimitar);
OBJECT_TYPE(objEnemyBoneClaymore);
OBJECT_TYPE(objEnemyDhuron);
OBJECT_TYPE(objEnemyFreddie);
OBJECT_TYPE(objEnemyDhuronSword);

namespace {
constexpr double sword_fall = 0.3;
constexpr double pace_accel = 0.25;
}  // namespace

// ---- The sword skeletons ----

namespace {
constexpr double slow_down = 0.75;
constexpr int notice_frames = 15;
constexpr parEnemy::PostRound scimitar_round{
    .range = 128, .new_goal_every = 60, .frames = 120, .accel = pace_accel, .speed = 1.5};
constexpr int stab_start = 2;  // the count starts here, so one whole stab ends it
constexpr double jump_up = 3;
constexpr double jump_across = 2;
constexpr int jump_frames = 15;
}  // namespace

void objEnemyBoneScimitar::on_create() {
  parEnemy::on_create();
  hp = 17;
  enemy_number = 29;
  start_script(NOTICE);
  yspeed_accel = sword_fall;
  dest_x = x;
  sprite_index = look().stand;
  mask_index = sprSwordBearerBody;
  enemy_weapon();
}

objEnemyBoneScimitar::Look objEnemyBoneScimitar::look() const { return {sprBoneScimitar, sprBoneScimitarSwipe}; }

void objEnemyBoneScimitar::behave() {
  image_speed = 1;
  AI = current(cycle);
  if (touching(parHazard::info())) AI = JUMP;
  if (hero_apart() < close_range && on_ground() && in_view()) AI = STABBY;
  scrPhysics();
  apply_speed_floor();
  switch (AI) {
    case NOTICE: notice(); break;
    case PACE: pace(); break;
    case STABBY: stab(); break;
    case JUMP: jump(); break;
    default: break;
  }
}

// Waits until a hero on screen has been in sight a while.
void objEnemyBoneScimitar::notice() {
  sprite_set(look().stand, 0);
  xspeed *= slow_down;
  face_player(0);
  if (hero_apart() < eyesight && in_view()) ++counter;
  if (counter == notice_frames) ai_lap();
}

// Walks about its post toward a new spot every second, facing the hero with its blade.
void objEnemyBoneScimitar::pace() {
  sprite_set(look().stand, 1);
  pace_about_post(scimitar_round, dest_x);
}

// Stands and swings once: raised, then thrust (each loop of the picture counts in on_animation_end).
void objEnemyBoneScimitar::stab() {
  sprite_set(look().swipe, 1);
  xspeed = 0;
  face_player(0);
  if (counter == 0) {
    counter = stab_start;
    image_index = 0;
  }
  if (counter > stab_start) ai_lap();
}

// A hop toward its post, which also takes it out of a hazard.
void objEnemyBoneScimitar::jump() {
  sprite_set(look().stand, 0);
  hop_to_post(jump_up, jump_across, jump_frames);
}

void objEnemyBoneScimitar::on_animation_end() {
  if (AI == STABBY) ++counter;
}

void objEnemyBoneClaymore::on_create() {
  objEnemyBoneScimitar::on_create();
  enemy_number = 42;
}

objEnemyBoneScimitar::Look objEnemyBoneClaymore::look() const { return {sprBoneClaymore, sprBoneClaymoreSwipe}; }

// ---- The lunging swordsmen ----

namespace {
constexpr int new_spot_every = 30;
constexpr double swordsman_speed = 1.25;
constexpr int pace_at_least = 120;
constexpr double lunge_drag = 0.9;
constexpr int lunge_at = 8;
constexpr double lunge_speed = 6;
constexpr int lunge_frames = 40;
constexpr int lunge_held_frame = 3;  // arm out, once the rush is spent
}  // namespace

void objEnemyDhuron::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 36;
  start_script(PACE);
  yspeed_accel = sword_fall;
  dest_x = x;
  sprite_index = look().pace;
  mask_index = sprSwordBearerBody;
}

objEnemyDhuron::Look objEnemyDhuron::look() const { return {sprDhuron, sprDhuronStab, true}; }

void objEnemyDhuron::behave() {
  AI = current(cycle);
  apply_speed_floor();
  stop_at_ledge();
  scrPhysics();
  if (AI == PACE) pace();
  if (AI == THROW) lunge();
}

// Keeps to its own side of the hero, his distance off, until he has come within sight.
void objEnemyDhuron::pace() {
  sprite_set(look().pace, 1);
  if (counter % new_spot_every == 0) {
    const double hero_x = hero_position().x;
    dest_x = hero_x < x ? hero_x + safe_distance : hero_x - safe_distance;
  }
  ++counter;
  seek_x(dest_x, pace_accel, swordsman_speed);
  face_player(0);
  if (counter > pace_at_least && hero_apart() < eyesight) ai_lap();
}

// Draws back, bursts forward blade first and slides to a stop.
void objEnemyDhuron::lunge() {
  ++counter;
  if (counter == 1) image_index = 0;
  sprite_set(look().lunge, 1);
  xspeed *= lunge_drag;
  if (counter == lunge_at) {
    xspeed = facing() * lunge_speed;
    bitsound(sndWaterfall);
  }
  if (counter > lunge_at && look().swords) world().create<objEnemyDhuronSword>(x, y)->image_xscale = image_xscale;
  if (counter > lunge_frames) {
    image_index = lunge_held_frame;
    image_speed = 0;
  }
  if (counter >= lunge_frames && xspeed == 0) ai_lap();
}

void objEnemyFreddie::on_create() {
  objEnemyDhuron::on_create();
  hp = 30;
  enemy_weapon();
  enemy_number = 44;
}

objEnemyDhuron::Look objEnemyFreddie::look() const { return {sprFreddie, sprFreddieStab, false}; }

namespace {
constexpr double sword_life = 999;
}  // namespace

void objEnemyDhuronSword::on_create() {
  parEnemy::on_create();
  can_leave = true;
  hp = sword_life;
  sprite_index = sprDhuronSword;
  visible = false;
}

void objEnemyDhuronSword::on_end_step() {
  if (++counter == frames) world().destroy(*this);
}
