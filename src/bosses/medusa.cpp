/*
 * Runs a ground boss through a fixed cycle of states, together with the snakes and rocks she calls
 * up. Each frame picks the state, moves her, and hands over to one handler, which times itself
 * with the shared counter and ends with ai_lap. Her second phase has no states of its own: the
 * same handlers read second_phase() and change speed, direction or the length of a volley. Snakes
 * and rocks keep a plain state in AI instead of a script, and do not look back at her once
 * created.
 */
#include "bosses/medusa.h"

#include <algorithm>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/medusa.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/music.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objBossMedusa);
OBJECT_TYPE(objBossMedusaSnake);
OBJECT_TYPE(objBossMedusaBullet);
OBJECT_TYPE(objSpawnerMedusa);
OBJECT_TYPE(objDyingMedusa);

namespace {
constexpr double life = 500;
constexpr int boss_number = 1;
constexpr double her_weight = 0.1;  // her fall, gentler than most
constexpr double fall_limit = 4;
constexpr double hop_out = -3;
constexpr double fast_walk = 1.5;
constexpr double walk_accel = 0.1;
constexpr int new_dest_every = 15;
constexpr int dest_reach = 400;
constexpr int slither_frames = 60;
constexpr double leap_across = 3;
constexpr double leap_up = 6;
constexpr double fierce_leap_up = 4;
constexpr int leap_least = 30;
constexpr double slow_down = 0.9;
constexpr int lunge_at = 40;
constexpr double lunge_speed = 3;
constexpr int swipe_frames = 60;
constexpr double creep = 0.5;
constexpr int call_at = 60;
constexpr int call_every = 20;
constexpr int call_frames = 120;
constexpr int fierce_call_frames = 180;
constexpr int throw_at = 30;
constexpr int throw_every = 10;
constexpr int throw_frames = 45;
constexpr int fierce_throw_frames = 150;
constexpr int spread = 16;  // what she calls or throws lands within this far of her either way
}  // namespace

void objBossMedusa::on_create() {
  Boss::on_create();
  hp = life;
  // At 250 life. The test is strict, so the second phase begins below that, not at it.
  hp_phase1 = life / 2;
  boss_number = ::boss_number;
  start_script(SLITHER);
  yspeed_accel = her_weight;
  fallspeed = fall_limit;
  walkspeed = 1;
  dest = 0;
  sprite_set(sprMedusaJump, 1);
  mask_index = sprMedusa;  // her body and coil in every state; the swipe's reach is the blade hitbox's
  enemy_weapon();
  start_fight();
  // With her weight of 0.1 this carries her up about 45 pixels in 30 frames. She is already in
  // SLITHER, which steers only on the ground, so the hop is left alone.
  yspeed = hop_out;
  bitsound(sndBlockBreak);
}

int objBossMedusa::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossMedusa::dying() const { return objDyingMedusa::info(); }

void objBossMedusa::on_destroy() {
  Boss::on_destroy();
  // Tied to her destruction, so the quake comes where she last stood.
  world().create<objEarthquake>(x, y);
}

void objBossMedusa::behave() {
  // While a rosary spawner exists she leaps whatever the script says. This line does not move the
  // script, but each finished leap still calls ai_lap, so the cycle goes on underneath.
  AI = world().exists(types::objRosarySpawner.info()) ? JUMP : current(cycle);
  scrPhysics();
  apply_speed_floor();
  switch (AI) {
    case SLITHER: slither(); break;
    case JUMP: jump(); break;
    case SWIPE: swipe(); break;
    case COMMAND: command(); break;
    case ROCKS: rocks(); break;
    default: break;
  }
}

// She heads for a new spot every quarter second, and with no braking she overshoots and turns back.
void objBossMedusa::slither() {
  sprite_set(sprMedusa, 1);
  face_player(0);
  // A place in the room from 0 to 400, drawn at frames 15, 30, 45 and 60. Until the first draw she
  // keeps the goal of her last slither.
  if (++counter % new_dest_every == 0) dest = rng::whole(0, dest_reach);
  // Written to the field and not set back, so she stays at the faster pace from then on.
  if (second_phase()) walkspeed = fast_walk;
  // She can steer only with the floor under her; in the air her speed carries on.
  if (on_ground()) {
    if (x < dest && xspeed < walkspeed) xspeed += walk_accel;
    if (x > dest && xspeed > -walkspeed) xspeed -= walk_accel;
  }
  if (counter > slither_frames) ai_lap();
}

// Away from the hero at first; at him, and higher, once she is angry.
void objBossMedusa::jump() {
  sprite_set(sprMedusaJump, 1);
  face_player(0);
  if (++counter == 1) {
    bitsound(sndLaurel);
    xspeed = -leap_across * facing();
    yspeed = -rng::real(0, leap_up);
    // Both changes build on the values just set. With a roll of 2 she leaps away at an upward
    // speed of 2, but in the second phase toward him at 6.
    if (second_phase()) {
      yspeed -= fierce_leap_up;
      xspeed = -xspeed;
    }
  }
  // She still stands on the floor as the leap begins, so a bare landing test could end it at once.
  // The wait also evens out low leaps: one at speed 1 is down after about 20 frames but holds
  // until 31.
  if (counter > leap_least && on_ground()) {
    xspeed = 0;
    ai_lap();
  }
}

// The sword drawn back for two thirds of a second, then the lunge.
void objBossMedusa::swipe() {
  sprite_set(sprMedusaSword, 1);
  xspeed *= slow_down;
  // The drag comes before this, so the lunge starts at its full 3 and fades by a tenth each frame,
  // to about 0.36 by frame 60. Nothing in this handler turns her, so she lunges the way she
  // already faced.
  if (++counter == lunge_at) {
    bitsound(sndWeaponAxe);
    xspeed = lunge_speed * facing();
  }
  // Holds the last picture, so the swing does not start over while the count runs out.
  if (image_index >= last_frame()) image_index = last_frame();
  if (counter > swipe_frames) {
    xspeed = 0;
    ai_lap();
  }
}

void objBossMedusa::command() {
  sprite_set(sprMedusaCommand, 1);
  xspeed = creep * facing();
  ++counter;
  // One snake at frame 60. In the second phase one every 20 frames up to 180, seven in all. They
  // start at the bottom of the room and climb from there.
  if (counter == call_at || (second_phase() && counter > call_at && counter % call_every == 0))
    world().create<objBossMedusaSnake>(x - spread + rng::whole(0, 2 * spread), world().room_height());
  if (counter > (second_phase() ? fierce_call_frames : call_frames)) ai_lap();
}

void objBossMedusa::rocks() {
  sprite_set(sprMedusaEyes, 1);
  xspeed *= slow_down;
  if (++counter == 1) bitsound(sndBossRoar9);
  // One rock at frame 30, or in the second phase thirteen, every 10 frames from 30 to 150.
  if (counter == throw_at || (second_phase() && counter > throw_at && counter % throw_every == 0))
    world().create<objBossMedusaBullet>(x - spread + rng::whole(0, 2 * spread), y);
  if (counter > (second_phase() ? fierce_throw_frames : throw_frames)) ai_lap();
}

// ---- The snake ----

namespace {
constexpr double snake_gravity = 0.2;
constexpr double snake_accel = 0.2;
constexpr double keep_from_sides = 32;
constexpr double climb = 5;
constexpr double snake_hop = -3;
}  // namespace

void objBossMedusaSnake::on_create() {
  EnemyProjectile::on_create();
  sprite_set(sprMedusaSnake, 0);
  yspeed_accel = snake_gravity;
  walkspeed = 2;
  AI = HOPIN;
  // She may call from beside a wall, so the snake is kept 32 pixels inside the room. This needs a
  // room at least 64 wide, as a clamp with crossed limits is undefined.
  x = std::clamp(x, keep_from_sides, world().room_width() - keep_from_sides);
}

void objBossMedusaSnake::behave() {
  scrPhysics();
  if (AI == HOPIN) {
    image_speed = 0;
    if (!place_free(x, y)) {
      // Still inside something solid, so it is lifted five pixels a frame until its place is free.
      y -= climb;
    } else {
      bitsound(sndLaurel);
      AI = SLITHER;
    }
    // Set anew on every frame of the climb, the last included, so gravity does not build up and
    // the snake leaves the floor with a small hop.
    yspeed = snake_hop;
    face_player(0);
    return;
  }
  image_speed = 1;
  // It walks only on the ground, so the hop out of the floor is not steered.
  if (on_ground()) walk(snake_accel, walkspeed);
  turn_at_ledge();
}

// ---- The rock ----

namespace {
constexpr double rock_accel = 0.2;
constexpr double rock_fall_limit = 4;
constexpr double out_above = 16;
constexpr double out_below = 8;
constexpr int thud_at = 65;
constexpr int rubble = 2;
}  // namespace

void objBossMedusaBullet::on_create() {
  EnemyProjectile::on_create();
  sprite_set(sprMedusaBullet, 1);
  yspeed_accel = rock_accel;
  fallspeed = rock_fall_limit;
  AI = RISE;
  bitsound(sndThudWet);
}

// Up out of the top of the view the black bars leave, then down at wherever the hero stood when it came back in: the
// same in every shape of screen.
void objBossMedusaBullet::behave() {
  // Gravity is worked out by hand below, because the rise and the fall need it in opposite
  // directions.
  scrDefyPhysics();
  const Rect view = aspect_visible_view();
  if (AI == RISE) {
    // The fall limit does not apply here, so the rock goes on gaining speed until it is 16 above
    // the view.
    yspeed -= yspeed_accel;
    image_yscale = -1;
    if (y < view.y - out_above) AI = FALL;
    return;
  }
  image_yscale = 1;
  // The turn leaves it with upward speed, so it coasts higher before dropping. All that time it
  // stays over the hero; once back within the mark its column is fixed and he can step out of it.
  if (y < view.y - out_above) x = hero_position().x;
  // The minimum trims the last step: 3.9 goes to 4, not 4.1.
  if (yspeed < fallspeed) yspeed = std::min(fallspeed, yspeed + yspeed_accel);
  // The rise returns before this, so the count holds falling frames alone and the sound comes on
  // the 65th.
  if (++counter == thud_at) bitsound(sndTovinPound);
  if (y > view.bottom() + out_below) world().destroy(*this);
}

void objBossMedusaBullet::on_destroy() {
  // A rock that fell out past the bottom of the view breaks up unseen, so it leaves no rubble; one
  // destroyed higher up does.
  if (y >= aspect_visible_view().bottom()) return;
  for (int piece = 0; piece < rubble; ++piece) world().create<objDebris>(x, y);
}

// ---- The chain ----

const SpawnerRow& objSpawnerMedusa::row() const {
  // The roar at 100 comes shortly before the release at 120, while she is still breaking out.
  static const SpawnerRow medusa{.eyesight = 160,
                                 .boss = objBossMedusa::info(),
                                 .theme = bgmBossTheme,
                                 .roar = sndBossRoar9,
                                 .roar_at = 100,
                                 .release_at = 120,
                                 .release_dy = 0,
                                 .quake = true,
                                 .regate = true,
                                 .debris = 6};
  return medusa;
}

// The statue keeps one picture and one direction until she wakes.
void objSpawnerMedusa::dormant_look() {
  sprite_set(sprMedusaStatue, 0);
  image_xscale = 1;
}

void objSpawnerMedusa::wake_look() { sprite_set(sprMedusaStoned, 1); }

const DeathRow& objDyingMedusa::row() const {
  // With an image speed of 0 here, the row asks for a still picture, turned to the hero.
  static const DeathRow medusa{.sound = sndBossDie3,
                               .spawner = objSpawnerMedusa::info(),
                               .image = sprMedusaDie,
                               .burst_every = 5,
                               .per_burst = 1,
                               .reach_x = 32,
                               .reach_y = 32,
                               .sink = 0,
                               .image_speed = 0,
                               .faces_hero = true};
  return medusa;
}
