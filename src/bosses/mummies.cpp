#include "bosses/mummies.h"

#include <algorithm>
#include <limits>
#include <string>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/mummies.h"
#include "core/display/aspect.h"
#include "core/music.h"
#include "hero/pickups.h"
#include "platform/audio/mixer.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objBossMummy);
OBJECT_TYPE(objBossMummyBlood);
OBJECT_TYPE(objBossMummyWrap);
OBJECT_TYPE(objSpawnerMummies);
OBJECT_TYPE(objDyingMummy);

// The coffins that open after the master's mummy: `mummy_order N`.
CREATION_CODE(mummy_order) { static_cast<objSpawnerMummies&>(self).mummy_order = std::stoi(words.at(0)); }

namespace {
constexpr double life = 270;
constexpr int boss_number = 3;
constexpr double its_weight = 0.2;
constexpr double fall_limit = 4;
constexpr double hop_out = -2;
constexpr int last_step = 7;  // a lap of the script starts again from a random step up to this one
constexpr int roar_frames = 60;
constexpr double walk_accel = 0.1;
constexpr int pace_frames = 120;
constexpr int crack_at = 10;
constexpr int whip_frames = 75;
constexpr int spit_from = 31;
constexpr int spit_to = 209;
constexpr int spit_every = 5;
constexpr int mouth_shut_from = 211;
constexpr int blood_frames = 240;
constexpr double mouth_above = 16;
constexpr int strip_every = 4;
constexpr double strips_below = 24;
constexpr int return_reach = 400;
constexpr double keep_from_sides = 48;
constexpr double out_of_reach = -64;  // above the room's top edge
constexpr int wait_out = 60;
constexpr int wind_in_at = 60;
}  // namespace

void objBossMummy::on_create() {
  Boss::on_create();
  hp = life;
  boss_number = ::boss_number;
  start_script(ROAR);
  ai_step = first_step;
  yspeed_accel = its_weight;
  fallspeed = fall_limit;
  walkspeed = 1;
  wrap_counter = 0;
  sprite_set(sprMummy, 0);
  yspeed = hop_out;
}

int objBossMummy::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossMummy::dying() const { return objDyingMummy::info(); }

void objBossMummy::behave() {
  if (ai_step >= static_cast<int>(cycle.size())) ai_step = rng::whole(0, last_step);
  AI = current(cycle);
  scrPhysics();
  switch (AI) {
    case ROAR: roar(); break;
    case PACE: pace(); break;
    case WHIP: whip(); break;
    case BLOOD: blood(); break;
    case DISAPPEAR: disappear(); break;
    case APPEAR: appear(); break;
    default: break;
  }
}

void objBossMummy::roar() {
  sprite_set(sprMummy, 0);
  xspeed = 0;
  if (++counter == 1) {
    bitsound(sndBossRoar4);
    world().create<objEarthquake>(x, y);
  }
  if (counter > roar_frames) ai_lap();
}

// It turns its back on the hero and shuffles off, about-facing at walls.
void objBossMummy::pace() {
  sprite_set(sprMummy, 1);
  if (++counter == 1) {
    face_player(0);
    face(-facing());
  }
  const double goal = walkspeed * facing();
  xspeed = xspeed < goal ? std::min(goal, xspeed + walk_accel) : std::max(goal, xspeed - walk_accel);
  if (!place_free(x + facing(), y)) face(-facing());
  if (counter > pace_frames) ai_lap();
}

// The bandage is drawn back and cracked out at full length, and held there.
void objBossMummy::whip() {
  xspeed = 0;
  sprite_set(sprMummyWhip, 1);
  if (++counter == crack_at) bitsound(sndWaterSplash);
  if (image_index >= last_frame()) image_index = last_frame();
  if (counter > whip_frames) ai_lap();
}

void objBossMummy::blood() {
  xspeed = 0;
  sprite_set(sprMummyHead, 0);
  ++counter;
  if (counter >= spit_from && counter <= spit_to) {
    image_index = 1;
    if (counter % spit_every == 0) world().create<objBossMummyBlood>(x, y - mouth_above);
  }
  if (counter >= mouth_shut_from) image_index = 0;
  if (counter >= blood_frames) ai_lap();
}

// Unwinding: strips fly up off it until it is gone; then it waits above the room where it will come back down.
void objBossMummy::disappear() {
  yspeed = 0;
  sprite_set(sprMummyTeleport, 1);
  if (++counter == 1) wrap_counter = 0;
  if (image_index < last_frame()) {
    if (counter % strip_every == 0) world().create<objBossMummyWrap>(x, y + strips_below)->image_yscale = -1;
    return;
  }
  image_index = last_frame();
  image_speed = 0;
  // Within the screen the arena shows, whatever the shape of the view around it.
  const double view_w = std::min(world().view.rect().width, static_cast<double>(world().room_width()));
  x = std::clamp(static_cast<double>(rng::whole(0, return_reach)), keep_from_sides, view_w - keep_from_sides);
  y = out_of_reach;
  if (++wrap_counter >= wait_out) ai_lap();
}

// Strips rain down from the top of the room where it will stand; then it winds back in at its coffin's height.
void objBossMummy::appear() {
  yspeed = 0;
  sprite_index = sprMummyTeleportIn;
  if (++counter == 1) {
    wrap_counter = 0;
    image_speed = 0;
    image_index = 0;
  }
  if (image_speed == 0 && image_index == 0) {
    y = out_of_reach;
    if (counter % strip_every == 0) world().create<objBossMummyWrap>(x, 0);
    if (counter == wind_in_at) {
      y = ystart;
      image_speed = 1;
    }
    return;
  }
  if (image_index < last_frame()) return;
  image_index = last_frame();
  image_speed = 0;
  if (++wrap_counter > wait_out) ai_lap();
}

// ---- The blood ----

namespace {
constexpr double blood_accel = 0.05;
constexpr double spurt_least = 1;
constexpr double spurt_spread = 3;
constexpr double blood_across = 2.5;
}  // namespace

void objBossMummyBlood::on_create() {
  parEnemy::on_create();
  part_defaults();
  scrPhysicsInit();
  sprite_set(sprMummyBlood, 1);
  yspeed_accel = blood_accel;
  yspeed = -(spurt_least + rng::real(0, spurt_spread));
  xspeed = blood_across * (rng::whole(0, 2) - 1);
}

void objBossMummyBlood::behave() {
  image_speed = 1;
  scrDefyPhysics();
  yspeed += yspeed_accel;
  if (yspeed >= 0) xspeed = 0;
}

void objBossMummyBlood::on_outside_view() { world().destroy(*this); }

// ---- The strip ----

namespace {
constexpr double strip_speed = 4;
}

void objBossMummyWrap::on_create() {
  parEnemy::on_create();
  part_defaults();
  sprite_set(sprMummyWrap, 1);
}

void objBossMummyWrap::behave() {
  image_speed = 1;
  const bool rising = image_yscale < 0;
  if (rising && y < aspect_visible_view().y) {
    world().destroy(*this);
    return;
  }
  if (!rising && !place_free(x, y + 1)) {
    world().destroy(*this);
    return;
  }
  y += strip_speed * (rising ? -1 : 1);
}

// ---- The coffins ----

namespace {
constexpr double coffin_depth = 30;
constexpr int shake_frames = 120;

void shake_home(Instance& coffin) { coffin.x = coffin.xstart; }
void shake_aside(Instance& coffin) { coffin.x = coffin.xstart + 1; }
const Timeline tmJiggle{{{0, shake_home}, {1, shake_aside}}};
}  // namespace

void objSpawnerMummies::on_create() {
  BossSpawner::on_create();
  mummy_order = 0;
  global.order_mummies = 0;
  depth = coffin_depth;
  global.nodamage = 0;
}

const SpawnerRow& objSpawnerMummies::row() const {
  static const SpawnerRow coffins{.eyesight = 96,
                                  .boss = objBossMummy::info(),
                                  .theme = bgmBossTheme,
                                  .roar = {},
                                  .roar_at = 0,
                                  .release_at = 120,
                                  .release_dy = 0,
                                  .quake = false,
                                  .regate = true,
                                  .debris = 0};
  return coffins;
}

void objSpawnerMummies::dormant_look() {
  sprite_set(sprMummyCoffin, 0);
  image_index = 0;
  image_xscale = 1;
}

// A coffin shakes for two seconds and then bursts open; one already open stays so.
void objSpawnerMummies::on_alarm(int number) {
  if (number == shake_alarm) {
    if (!closed()) return;
    timeline_index = &tmJiggle;
    timeline_position = 0;
    timeline_speed = 1;
    timeline_loop = true;
    timeline_running = true;
    alarm[open_alarm] = shake_frames;
    return;
  }
  if (number == open_alarm) {
    if (closed()) open();
    return;
  }
  BossSpawner::on_alarm(number);
}

void objSpawnerMummies::open() {
  timeline_running = false;
  bitsound(sndEnemyPound);
  world().create<objBossMummy>(x, y);
  world().create<objEarthquakeShort>(x, y);
  image_index = 1;
  close_gates();
}

// The coffins stand still: no blinking.
void objSpawnerMummies::on_begin_step() { image_alpha = 1; }

void objSpawnerMummies::on_step() {
  if (hero_hurt_this_frame()) ++global.nodamage;
}

// Only the master holds the music and wakes the fight.
void objSpawnerMummies::on_end_step() {
  if (mummy_order == 0) BossSpawner::on_end_step();
}

// The first coffin to go marks the end of the fight with a blast, and the crown if it was won untouched.
void objSpawnerMummies::on_destroy() {
  if (global.boss_music) {
    world().create<objExplosion>(x, y);
    world().create<objEarthquake>(x, y);
    if (global.nodamage == 0 && !world().exists(objItemCrown::info())) world().create<objItemCrown>(x, y);
  }
  BossSpawner::on_destroy();
}

// ---- The death ----

namespace {
constexpr int next_wakes_in = 30;
}

const DeathRow& objDyingMummy::row() const {
  static const DeathRow mummy{.sound = sndBossDie6,
                              .spawner = objSpawnerMummies::info(),
                              .image = sprMummyDie,
                              .burst_every = 5,
                              .per_burst = 1,
                              .reach_x = 32,
                              .reach_y = 32,
                              .sink = 0,
                              .image_speed = 2,
                              .faces_hero = true};
  return mummy;
}

// Once its death has played, one more mummy is counted, and the coffins of that order stir; after the fifth, the
// coffins go and the arena opens.
void objDyingMummy::on_alarm(int number) {
  if (number != end_alarm) {
    DeathSequence::on_alarm(number);
    return;
  }
  ++global.order_mummies;
  for (Instance* one : world().all(objSpawnerMummies::info())) {
    auto& coffin = static_cast<objSpawnerMummies&>(*one);
    if (coffin.mummy_order <= global.order_mummies) coffin.alarm[objSpawnerMummies::shake_alarm] = next_wakes_in;
  }
  if (global.order_mummies >= mummies) {
    for (Instance* coffin : world().all(objSpawnerMummies::info())) world().destroy(*coffin);
  }
  world().destroy(*this);
}

void objDyingMummy::on_destroy() { audio::stop(sndBossDie6); }
