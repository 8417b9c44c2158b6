#include "enemies/stone.h"

#include <array>
#include <cmath>

#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/enemies/stone.h"
#include "assets/types.h"
#include "core/music.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyStoneMan);
OBJECT_TYPE(objEnemyLesserDemon);
OBJECT_TYPE(objEnemyLesserDemonBullet);

namespace {
constexpr double fall_accel = 0.2;
constexpr double walk_accel = 0.1;
constexpr double turn_ahead = 9;  // it feels for the edge a long stride ahead
constexpr double turn_drop = 12;
constexpr double hop_within = 64;  // a jump over it from nearer than this makes it hop
constexpr double hop_up = 4;
constexpr double split_hop = 2;
constexpr int split_wait = 5;  // frames before a fresh half may split in its turn
constexpr int wait_alarm = 0;
constexpr int debris_pieces = 5;
constexpr int rare_drop_odds = 30;  // one drop in 31 is left
constexpr int rare_drop_number = 3;
constexpr double demon_below = 4;

// The four stages of its crumbling, each faster than the last.
constexpr std::array<Crumble, 4> stages{{
    {whole_life, sprStoneManA, 1, 0},
    {24, sprStoneManB, 1.5, 1},
    {16, sprStoneManC, 2, 1.2},
    {8, sprStoneManD, 2.5, 1.5},
}};
}  // namespace

// ---- The Stone Man ----

void objEnemyStoneMan::on_create() {
  parEnemy::on_create();
  hp = 32;
  damage = 1;
  enemy_number = 17;
  start_script(0);
  yspeed_accel = fall_accel;
  walkspeed = 0.5;
  can_leave = false;
  if (rng::whole(0, 1) == 1) image_xscale = -1;
  original = true;
  sprite_index = sprStoneManA;
  if (global.dash && world().room() != ruiTombAccess) {
    y += demon_below;
    give_way_to(objEnemyLesserDemon::info());
  }
}

void objEnemyStoneMan::behave() {
  scrPhysics();
  image_speed = 1;
  walk(walk_accel, walkspeed);
  turn_at_ledge(turn_ahead, turn_drop);
  hop_under_a_jump();
  if (!on_ground()) xspeed = 0;
  take_stage(*this, walkspeed, stages);
}

// It hops at a hero who jumps over it close by.
void objEnemyStoneMan::hop_under_a_jump() {
  const auto* hero = world().first<parPlayer>();
  if (!hero || hero->yspeed == 0 || hero->y >= y - 1 || !on_ground() || hero_apart() >= hop_within) return;
  yspeed = -hop_up;
  bitsound(sndDrip);
}

// Whether its life has fallen past the mark of the stage that it still shows.
bool objEnemyStoneMan::crumbled_past_its_stage() const {
  for (std::size_t stage = 0; stage + 1 < stages.size(); ++stage) {
    if (sprite_index == stages[stage].look && hp <= stages[stage + 1].life_to) return true;
  }
  return false;
}

void objEnemyStoneMan::on_step() {
  if (i_frames != 1) return;
  bitsound(sndBlockBreak);
  for (int piece = 0; piece < debris_pieces; ++piece) world().create(types::objDebris, x, y);
  xspeed = 0;
  if (crumbled_past_its_stage()) scrStoneManMultiply();
}

void objEnemyStoneMan::scrStoneManMultiply() {
  if (!original) return;
  auto* half = static_cast<objEnemyStoneMan*>(world().create(type(), x, y));
  if (!half->alive()) return;  // handed its place on at once
  half->original = false;
  half->hp = hp;
  half->i_frames = i_frames;
  half->image_xscale = -image_xscale;
  half->yspeed = -split_hop;
  half->alarm[wait_alarm] = split_wait;
}

void objEnemyStoneMan::on_alarm(int number) {
  parEnemy::on_alarm(number);
  if (number == wait_alarm) original = true;
}

// Stone yields little: of the drops that the roll chooses, one in 31 is left.
bool objEnemyStoneMan::lets_drop() { return rng::whole(0, rare_drop_odds) == rare_drop_number; }

// ---- The Lesser Demon ----

namespace {
constexpr double ground_gravity = 0.1;
constexpr double patrol_accel = 0.2;
constexpr double notices_below = 64;  // how far above or below it the hero may be
constexpr int patrol_frames = 60;
constexpr double take_off = 2;
constexpr double hover_spread = 160;  // either side of the hero
constexpr double hover_above = 96;
constexpr double fly_accel = 0.25;
constexpr double fly_speed = 2;
constexpr int fly_frames = 240;
constexpr double landing_drag = 0.9;
constexpr int land_frames = 15;
constexpr int volley_wind_up = 30;
constexpr int shot_every = 10;
constexpr int shoot_frames = 75;
constexpr double shot_above = 8;
constexpr int shot_spread = 16;
}  // namespace

void objEnemyLesserDemon::on_create() {
  parEnemy::on_create();
  hp = 32;
  damage = 1;
  enemy_number = 32;
  start_script(PATROL);
  eyesight = 96;
  walkspeed = 0.75;
  can_leave = true;
  yspeed_accel = ground_gravity;
  fallspeed = 4;
  if (rng::whole(0, 1) == 1) image_xscale = -1;
  sprite_index = sprLesserDemon;
}

void objEnemyLesserDemon::behave() {
  scrPhysics();
  apply_speed_floor();
  AI = current(cycle);
  switch (AI) {
    case PATROL: patrol(); break;
    case FLY: fly(); break;
    case LAND: land(); break;
    case SHOOT: shoot(); break;
    default: break;
  }
}

// Walks its beat; once the hero has been near a second, it takes off.
void objEnemyLesserDemon::patrol() {
  yspeed_accel = ground_gravity;
  sprite_set(sprLesserDemon, 1);
  walk(patrol_accel, walkspeed);
  turn_at_ledge();
  if (in_view() && hero_apart() < eyesight && std::fabs(hero_position().y - y) < notices_below) ++counter;
  if (counter > patrol_frames) {
    xspeed = 0;
    yspeed = -take_off;
    ai_lap();
  }
}

// Hovers high over the hero, drifting from side to side of him as its goal jumps about.
void objEnemyLesserDemon::fly() {
  yspeed_accel = 0;
  face_player(0);
  sprite_set(sprLesserDemonFly, 1);
  ++counter;
  const Vec hero = hero_position();
  dest_x = hero.x - hover_spread + rng::whole(0, static_cast<int>(2 * hover_spread));
  dest_y = hero.y - hover_above;
  seek_x(dest_x, fly_accel, fly_speed);
  seek_y(dest_y, fly_accel, fly_speed);
  if (counter > fly_frames) ai_lap();
}

// Drops, and stands a moment once it has come to rest.
void objEnemyLesserDemon::land() {
  xspeed *= landing_drag;
  yspeed_accel = ground_gravity;
  sprite_set(sprLesserDemon, 0);
  if (on_ground() && xspeed == 0) ++counter;
  if (counter > land_frames) ai_lap();
}

// Raises its hands for half a second, then lets four shots go.
void objEnemyLesserDemon::shoot() {
  sprite_set(sprLesserDemonShoot, 1);
  face_player(0);
  ++counter;
  if (counter > volley_wind_up && counter % shot_every == 0)
    world().create<objEnemyLesserDemonBullet>(x, y - shot_above + rng::whole(0, shot_spread));
  if (counter > shoot_frames) ai_lap();
}

// ---- The demon's shot ----

namespace {
constexpr double shot_speed = 2.5;
constexpr double waver = 3;  // pixels up and down
constexpr double waver_rate = 0.15;
constexpr int burns_for = 150;
}  // namespace

void objEnemyLesserDemonBullet::on_create() {
  EnemyProjectile::on_create();
  sprite_index = sprLesserDemonBullet;
  face_player(0);
  bitsound(sndWeaponHolyWater);
}

// Level at the height it was loosed, wavering a little, so that a jump or a duck lets it by.
void objEnemyLesserDemonBullet::behave() {
  image_speed = 1;
  ++counter;
  x += facing() * shot_speed;
  y = ystart + waver * std::sin(counter * waver_rate);
  if (counter > burns_for || !place_free(x, y)) {
    world().create(types::objExplosionSmall, x, y);
    world().destroy(*this);
  }
}
