/*
 * Runs the whole fight with a boss that copies the hero, from the glass that shows his reflection
 * to the blasts of its death. The spawner draws the reflection and lets the monster out above the
 * hero; the monster then takes its states from a fixed cycle, one method to a state, and each
 * method calls ai_lap when it is done. Body and whip are two instances, the whip turning the
 * monster's picture into a mask of the lash. Thrown things take their facing from the monster
 * once, as they are made, and fly by their own rules after that.
 */
#include "bosses/mirror_monster.h"

#include <cmath>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/mirror_monster.h"
#include "assets/sprites/bosses/mirror_monster_whip.h"
#include "core/music.h"
#include "enemies/enemy_weapon.h"
#include "hero/subweapons.h"
#include "platform/base/random.h"
#include "platform/graphics/canvas.h"
#include "world/effects.h"

OBJECT_TYPE(objBossMirrorMonster);
OBJECT_TYPE(objBossMirrorWhip);
OBJECT_TYPE(objBossMirrorKnife);
OBJECT_TYPE(objBossMirrorAxe);
OBJECT_TYPE(objBossMirrorBottle);
OBJECT_TYPE(objBossMirrorFlame);
OBJECT_TYPE(objSpawnerMirrorMonster);
OBJECT_TYPE(objDyingMirrorMonster);

namespace {
constexpr double life = 500;
constexpr int boss_number = 5;
constexpr double its_weight = 0.2;
constexpr double fall_limit = 6;
constexpr double leap_out = -8;
// Counted in steps of one pixel, so the search for free room in on_create ends after 128 at the
// latest.
constexpr int push_down_limit = 128;
constexpr double fallback_x = 200;
constexpr double fallback_y = 128;
constexpr int idle_frames = 75;
constexpr int new_dest_every = 20;
constexpr double near_enough = 8;
constexpr int pace_frames = 120;
constexpr int hop_frames = 15;
constexpr double whip_high_ground = 16;
constexpr double whip_low_ground = 8;
constexpr double whip_high_air = 8;
constexpr int whip_hold = 12;
constexpr double swing_drag = 0.5;
constexpr double axe_above = 32;
}  // namespace

void objBossMirrorMonster::on_create() {
  Boss::on_create();
  hp = life;
  // Inside the method the bare name means the member, so the :: is needed to reach the constant
  // above.
  boss_number = ::boss_number;
  start_script(IDLE);
  yspeed_accel = its_weight;
  fallspeed = fall_limit;
  walk_accel = 0.25;
  walk_deccel = 0.75;
  walkspeed = 1.75;
  jumpspeed = 4.75;
  safe_distance = 40;
  whip_counter = 0;
  sub_item = &objBossMirrorKnife::info();
  dest_x = x;
  sprite_set(sprMirrorJump, 1);
  mask_index = sprMirrorIdle;  // its body alone; the whip's reach is the hitbox's
  // The place given here does not matter: the whip lays itself over the monster in its own end
  // step.
  world().create<objBossMirrorWhip>(0, 0);
  yspeed = leap_out;
  // release_point looks only at the hero, so the monster may come out inside a ceiling. It is
  // moved down until nothing blocks it, while the upward speed set just before stays in force for
  // its first frames.
  for (int push = 0; push < push_down_limit && !place_free(x, y); ++push) y += 1;
  // Pushed out through the bottom of the room, it would fight where nobody can reach it; a fixed
  // place inside the room takes over.
  if (y > world().room_height()) {
    x = fallback_x;
    y = fallback_y;
  }
  start_fight();
}

int objBossMirrorMonster::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossMirrorMonster::dying() const { return objDyingMirrorMonster::info(); }

void objBossMirrorMonster::behave() {
  AI = current(cycle);
  // Physics goes before the state method, so on_ground() tells the state where this frame's move
  // has left the monster, and a speed the state sets takes effect in the next frame.
  scrPhysics();
  apply_speed_floor();
  face_motion();
  switch (AI) {
    case IDLE: idle(); break;
    case PACE: pace(); break;
    case HOP: hop(); break;
    case WHIP: whip(); break;
    case SUB: sub(); break;
    default: break;
  }
}

void objBossMirrorMonster::stand_or_fall(Sprite standing) { sprite_set(on_ground() ? standing : sprMirrorJump, 1); }

// A breath between moves; holy fire under its feet gives it none.
void objBossMirrorMonster::idle() {
  stand_or_fall(sprMirrorIdle);
  ++counter;
  // Only the ground slows it. A hop is still in the air when its state ends, and in the idle that
  // may follow it keeps its speed across until it lands.
  if (on_ground()) xspeed *= walk_deccel;
  if (counter >= idle_frames || touching(objHolyFlame::info())) ai_lap();
}

// To the near side of the hero, a little way off, looking again every third of a second.
void objBossMirrorMonster::pace() {
  stand_or_fall(sprMirrorWalk);
  // Tested before the count goes up, so the first frame, at 0, already picks a destination and the
  // dest_x of an earlier walk is not used again. The next looks come at 20, 40 and so on.
  if (counter % new_dest_every == 0) {
    const double hero_x = hero_position().x;
    // With the hero at 100 and the monster at 200 the goal is 140; with the monster at 50 it is
    // 60. Standing at the same x counts as being on his left.
    dest_x = hero_x < x ? hero_x + safe_distance : hero_x - safe_distance;
  }
  ++counter;
  seek_x(dest_x, walk_accel, walkspeed);
  // The frame limit matters when something keeps it from its goal or the hero keeps moving off:
  // without it the cycle would hang in this state.
  if (std::fabs(x - dest_x) < near_enough || counter >= pace_frames) ai_lap();
}

void objBossMirrorMonster::hop() {
  stand_or_fall(sprMirrorIdle);
  // The count goes up whether or not it stands on the ground, so a hop begun in the air does
  // nothing but wait out its frames.
  if (++counter == 1 && on_ground()) {
    bitsound(sndTovinJump);
    yspeed = -jumpspeed;
    // Half the hops go toward the hero; the others leave xspeed as the state before left it.
    if (rng::whole(0, 1) == 1) {
      face_player(0);
      xspeed = walkspeed * facing();
    }
  }
  // Ends on the 16th frame, while the monster is still rising: 4.75 upward less 0.2 a frame takes
  // more than 20 frames to spend. That is how a WHIP after a HOP comes to be swung in the air.
  if (counter > hop_frames) ai_lap();
}

// Drawn back and cracked out at whatever height the hero stands, and held out at full length.
void objBossMirrorMonster::whip() {
  ++counter;
  image_speed = 1;
  if (counter == 1) {
    bitsound(sndWeaponWhip);
    face_player(0);
    whip_counter = 0;
    // y grows downward, so a positive value means the hero is higher. The height is judged once,
    // in the first frame; moving during the swing does not change its direction.
    const double above = y - hero_position().y;
    Sprite swing = sprMirrorWhip;
    if (on_ground()) {
      // On the ground 20 above gives the high swing, 10 below the ducking one, and anything from
      // 16 above to 8 below the level one.
      if (above > whip_high_ground) swing = sprMirrorWhipUp;
      if (above < -whip_low_ground) swing = sprMirrorWhipDuck;
    } else {
      // In the air the level swing is left with a narrow band, from 0 to 8 above; a hero even
      // slightly lower is struck at downward.
      if (above > whip_high_air) swing = sprMirrorWhipUp;
      if (above < 0) swing = sprMirrorWhipDown;
    }
    sprite_index = swing;
    image_index = 0;
  }
  // Setting the picture back to its last frame keeps the lash at full length, and the whip's mask
  // with it, while whip_counter runs up to 12.
  if (image_index >= last_frame()) {
    ++whip_counter;
    image_index = last_frame();
  }
  if (on_ground()) xspeed *= swing_drag;
  if (whip_counter >= whip_hold) ai_lap();
}

// The throw is chosen by where the hero stands as the arm comes over: an axe up at him, a knife across the room,
// holy water at his feet.
void objBossMirrorMonster::sub() {
  ++counter;
  image_speed = 1;
  if (counter == 1) {
    face_player(0);
    sprite_index = sprMirrorSubweapon;
    image_index = 0;
  }
  if (on_ground()) xspeed *= swing_drag;
  const Vec hero = hero_position();
  // Chosen again each frame, so what counts is where the hero is in the frame of the throw. A hero
  // 60 away gets the knife, one 30 away the bottle; if he is also more than 32 higher, the next
  // line puts the axe in place of either.
  sub_item = std::fabs(hero.x - x) > safe_distance ? &objBossMirrorKnife::info() : &objBossMirrorBottle::info();
  if (y - hero.y > axe_above) sub_item = &objBossMirrorAxe::info();
  if (image_index >= last_frame()) {
    world().create(*sub_item, x, y);
    ai_lap();
  }
}

// ---- The whip's reach ----

// The lash alone of a swing's picture, frame for frame; out of a swing the whip reaches nowhere.
Sprite objBossMirrorWhip::lash_of(Sprite swing) {
  // The comparison is with the swing sprites themselves, so a new swing needs its own line here or
  // it will hurt nobody.
  if (swing == sprMirrorWhip) return sprMirrorWhipMask;
  if (swing == sprMirrorWhipUp) return sprMirrorWhipUpMask;
  if (swing == sprMirrorWhipDuck) return sprMirrorWhipDuckMask;
  if (swing == sprMirrorWhipDown) return sprMirrorWhipDownMask;
  return sprMirrorWhipNone;
}

void objBossMirrorWhip::on_create() {
  parEnemy::on_create();
  part_defaults();
}

// It follows whichever Mirror Monster there is, as a blade follows its bearer.
void objBossMirrorWhip::on_end_step() {
  objEnemyWeapon::follow(*this, world().first<objBossMirrorMonster>(), &lash_of);
}

// ---- What it throws ----

void MirrorThrow::on_create() {
  EnemyProjectile::on_create();
  // Must run before a derived on_create uses facing(), as the axe and the bottle do for their
  // speed across. With no monster left the throw keeps the facing it was made with.
  if (const auto* monster = world().first<objBossMirrorMonster>()) image_xscale = monster->image_xscale;
}

void MirrorThrow::on_end_step() {
  if (!acting()) return;
  image_speed = 1;
  fly();
}

void MirrorThrow::on_outside_view() { world().destroy(*this); }

namespace {
constexpr double knife_speed = 9;
constexpr double axe_across = 2.25;
constexpr double axe_up = -6;
constexpr double axe_weight = 0.25;
constexpr double bottle_up = -2;
constexpr double bottle_weight = 0.3;
constexpr double bottle_across = 2.5;
constexpr int flame_flickers = 4;
}  // namespace

void objBossMirrorKnife::on_create() {
  MirrorThrow::on_create();
  sprite_set(sprMirrorKnife, 1);
  bitsound(sndWeaponKnife);
}

// Moves x directly and asks no place_free, so walls do not hold it up.
void objBossMirrorKnife::fly() { x += knife_speed * facing(); }

void objBossMirrorAxe::on_create() {
  MirrorThrow::on_create();
  sprite_set(sprMirrorAxe, 1);
  scrPhysicsInit();
  xspeed = axe_across * facing();
  yspeed = axe_up;
}

void objBossMirrorAxe::fly() {
  scrDefyPhysics();
  // From -6 the speed reaches 0 after 24 frames, some 54 pixels further on, and from there the axe
  // comes down ever faster.
  yspeed += axe_weight;
}

// One sound for each full turn of the spinning picture.
void objBossMirrorAxe::on_animation_end() { bitsound(sndWeaponAxe); }

// Its flight across is the runtime's own motion, which walls do not stop and the stopwatch takes away for good.
void objBossMirrorBottle::on_create() {
  MirrorThrow::on_create();
  sprite_set(sprMirrorBottle, 1);
  scrPhysicsInit();
  yspeed = bottle_up;
  yspeed_accel = bottle_weight;
  hspeed = bottle_across * facing();
}

void objBossMirrorBottle::fly() {
  scrPhysics();
  // Asked after the move: as long as the pixel below is free the bottle flies on, and the first
  // ground under it breaks it.
  if (place_free(x, y + 1)) return;
  bitsound(sndWeaponHolyWater);
  world().create<objBossMirrorFlame>(x, y);
  world().destroy(*this);
}

void objBossMirrorFlame::on_create() {
  MirrorThrow::on_create();
  sprite_set(sprMirrorFlame, 1);
  count = 0;
}

void objBossMirrorFlame::on_animation_end() {
  // Its life is measured in runs of the animation, not in frames, so a sprite with more pictures
  // burns longer. The fourth run ends it.
  if (++count >= flame_flickers) world().destroy(*this);
}

// ---- The chain ----

namespace {
constexpr double reflection_depth = 16;
constexpr double reflection_above = 24;
constexpr double leaps_out_above = 32;
}  // namespace

const SpawnerRow& objSpawnerMirrorMonster::row() const {
  static const SpawnerRow mirror{.eyesight = 32,
                                 .boss = objBossMirrorMonster::info(),
                                 .theme = bgmBossTheme,
                                 .roar = sndBossRoar5,
                                 .roar_at = 5,
                                 .release_at = 25,
                                 .release_dy = 0,
                                 .quake = true,
                                 .regate = true,
                                 .debris = 12};
  return mirror;
}

void objSpawnerMirrorMonster::dormant_look() {
  sprite_set(sprMirrorIdle, 0);
  // The picture stands still at speed 0, so this frame stays until the mirror wakes.
  image_index = 2;
  image_xscale = -1;
}

Vec objSpawnerMirrorMonster::release_point() const {
  const Vec hero = hero_position();
  // Taken from the hero's place at the moment of release; the monster's on_create then finds it
  // free room from there.
  return {hero.x, hero.y - leaps_out_above};
}

void objSpawnerMirrorMonster::release() {
  BossSpawner::release();
  bitsound(sndGlassBreak);
}

// Until the glass breaks, the hero sees himself in it, flickering, a little above where he stands.
void objSpawnerMirrorMonster::on_draw() {
  ++flasher;
  depth = reflection_depth;
  const auto* hero = world().first<parPlayer>();
  // The count above goes up on every draw, and only even counts show the reflection. The test for
  // the hero has to come before his fields are read below.
  if (world().exists(objBossMirrorMonster::info()) || !hero || flasher % 2 != 0) return;
  // Scale and angle are copied as well, so the reflection turns and tilts as he does.
  canvas.sprite(hero->sprite_index, static_cast<int>(hero->image_index), hero->x, hero->y - reflection_above,
                {.scale_x = hero->image_xscale, .scale_y = hero->image_yscale, .angle = hero->image_angle});
}

const DeathRow& objDyingMirrorMonster::row() const {
  static const DeathRow mirror{.sound = sndBossDie5,
                               .spawner = objSpawnerMirrorMonster::info(),
                               .image = sprMirrorDie,
                               .burst_every = 5,
                               .per_burst = 1,
                               .reach_x = 32,
                               .reach_y = 32,
                               .sink = 0,
                               .image_speed = 0,
                               .faces_hero = true};
  return mirror;
}

// Each blast scatters glass as well.
void objDyingMirrorMonster::on_alarm(int number) {
  // Only the burst alarm adds glass, but every alarm is handed on to the base, which carries the
  // death forward.
  if (number == burst_alarm) world().create<objDebris>(x, y);
  DeathSequence::on_alarm(number);
}
