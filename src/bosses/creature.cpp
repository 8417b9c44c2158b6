/*
 * Runs a boss fight as a cycle of attacks, with the things those attacks throw and the rows for
 * its waking and death. Each frame behave applies physics, reads the current attack from the cycle
 * and calls its method, which counts frames in the shared counter and calls ai_lap when done. The
 * pound makes a rubble spawner, and the bottle, on breaking, a shockwave spawner; both then run on
 * their own alarms. Spawners and fire look the boss up in the world as they are created and have
 * to cope with finding none.
 */
#include "bosses/creature.h"

#include <cmath>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/creature.h"
#include "core/display/aspect.h"
#include "core/music.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objBossFrankie);
OBJECT_TYPE(objBossFrankieBottle);
OBJECT_TYPE(objBossFrankieShockwave);
OBJECT_TYPE(objBossFrankieShockwaveSpawner);
OBJECT_TYPE(objBossFrankieDebris);
OBJECT_TYPE(objBossFrankieDebrisSpawner);
OBJECT_TYPE(objBossFrankieFlame);
OBJECT_TYPE(objSpawnerFrankie);
OBJECT_TYPE(objDyingFrankie);

namespace {
constexpr double life = 370;
constexpr int boss_number = 4;
constexpr double its_weight = 0.1;
constexpr double fall_limit = 4;
constexpr double rest_drag = 0.75;
constexpr int rest_frames = 60;
constexpr int rest_frame = 2;  // its stance, feet together
// From a speed of 6 this drag lets the lunge cover less than 6 / (1 - 0.9) = 60 pixels in all.
constexpr double lunge_drag = 0.9;
constexpr int lunge_at = 30;
constexpr double lunge_speed = 6;
constexpr int punch_least = 45;
constexpr double pace_accel = 0.2;
constexpr int pace_frames = 120;
constexpr double charge_hop = -1;
constexpr int charge_aim_frames = 60;
constexpr double charge_speed = 2;
constexpr int charge_least = 90;
constexpr double pound_across = 1;
constexpr double pound_up = -5;
constexpr int pound_lands_after = 15;
constexpr int pound_frames = 200;
constexpr int valve_open_at = 10;
constexpr int flame_from = 20;
constexpr int flame_every = 5;
constexpr int flame_frames = 120;
constexpr int fierce_flame_frames = 240;
constexpr double elbow_ahead = 32;
constexpr double elbow_above = 16;
constexpr int throw_at = 25;
constexpr int throw_frames = 45;
constexpr double wall_near = 64;  // a throw this near a side of the room goes out into it
constexpr double hand_above = 24;
}  // namespace

void objBossFrankie::on_create() {
  Boss::on_create();
  hp = life;
  hp_phase1 = life / 2;
  // The member hides the file's constant of the same name; without the :: this would assign the
  // member to itself.
  boss_number = ::boss_number;
  start_script(CHILL);
  yspeed_accel = its_weight;
  fallspeed = fall_limit;
  walkspeed = 1.2;
  pounded = false;
  sprite_set(sprFrankie, 0);
  image_index = rest_frame;
  start_fight();
}

int objBossFrankie::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossFrankie::dying() const { return objDyingFrankie::info(); }

bool objBossFrankie::solid_ahead() const { return !place_free(x + facing(), y); }

void objBossFrankie::behave() {
  scrPhysics();
  // AI is overwritten from the cycle every frame, so an attack hands over by calling ai_lap;
  // setting AI alone would not last.
  AI = current(cycle);
  apply_speed_floor();
  switch (AI) {
    case CHILL: chill(); break;
    case PACE: pace(); break;
    case CHARGE: charge(); break;
    case POUND: pound(); break;
    case FLAME: flame(); break;
    case THROW: throw_bottle(); break;
    case PUNCH: punch(); break;
    default: break;
  }
}

// It stands and roars, and the floor trembles.
void objBossFrankie::chill() {
  sprite_set(sprFrankie, 0);
  image_index = rest_frame;
  xspeed *= rest_drag;
  face_player(0);
  // The first call of an attack sees 1 here, which relies on counter being 0 when the attack
  // begins.
  if (++counter == 1) {
    bitsound(sndBossRoar7);
    world().create<objEarthquakeShort>(x, y);
  }
  if (counter >= rest_frames) ai_lap();
}

// The fist drawn back for half a second, then a lunge that drags to a stop.
void objBossFrankie::punch() {
  sprite_set(sprFrankiePunch, 0);
  ++counter;
  xspeed *= lunge_drag;
  // It tracks the hero up to frame 29 only; the lunge then keeps that facing, so he can get behind
  // it.
  if (counter < lunge_at) {
    image_index = 0;
    xspeed = 0;
    face_player(0);
  }
  if (counter == lunge_at) {
    bitsound(sndTimpani);
    image_index = 1;
    xspeed = lunge_speed * facing();
  }
  // Drag alone never gets here in time: at frame 46 it still leaves 6 * 0.9^16, about 1.1. The
  // exact test needs xspeed to be brought to 0 outside this method.
  if (counter > punch_least && xspeed == 0) ai_lap();
}

void objBossFrankie::pace() {
  sprite_set(sprFrankie, std::fabs(xspeed / walkspeed));
  // The product is the speed along its facing, negative just after a turn, so it brakes and speeds
  // up again by the same step. The last step may overshoot walkspeed by less than 0.2.
  if (xspeed * facing() < walkspeed) xspeed += pace_accel * facing();
  if (solid_ahead()) face(-facing());
  if (++counter > pace_frames) ai_lap();
}

// A hop to gather itself while it takes aim, then a run that only a wall ends.
void objBossFrankie::charge() {
  sprite_set(sprFrankie, 2);
  if (++counter == 1) {
    yspeed = charge_hop;
    bitsound(sndDrip);
  }
  // Frame 60 itself neither aims nor runs; from 61 on the facing is fixed and the speed is set
  // afresh each frame, so nothing wears it down.
  if (counter < charge_aim_frames) {
    xspeed *= rest_drag;
    face_player(0);
  }
  if (counter > charge_aim_frames) xspeed = charge_speed * facing();
  // The least count matters when it stands against a wall: solid_ahead would otherwise end the
  // attack while it is still taking aim.
  if (solid_ahead() && counter > charge_least) ai_lap();
}

// Up high in a crouch, down fists first; its landing shakes the vault loose.
void objBossFrankie::pound() {
  sprite_set(sprFrankieGroundPound, 0);
  if (++counter == 1) {
    face_player(0);
    image_index = 0;
    xspeed = pound_across * facing();
    // Against a weight of 0.1 a frame, an upward speed of 5 takes about 50 frames to turn into a
    // fall.
    yspeed = pound_up;
    pounded = false;
  }
  if (yspeed > 0) image_index = 1;
  // The first 15 frames are left out so that the ground it jumps from is not taken for the
  // landing. The flag lets the landing happen once; without it, every further frame on the ground
  // would add a quake and a rubble spawner.
  if (on_ground() && counter > pound_lands_after && !pounded) {
    xspeed = 0;
    image_index = 1;
    world().create<objEarthquake>(x, y);
    world().create<objBossFrankieDebrisSpawner>(x, y);
    pounded = true;
  }
  // Counted from the jump, not the landing, so a longer flight shortens the rest on the ground.
  if (on_ground() && counter > pound_frames) ai_lap();
}

// The valve opens, and fire pours from it five frames apart.
void objBossFrankie::flame() {
  sprite_set(sprFrankieElbow, 0);
  xspeed *= rest_drag;
  face_player(0);
  ++counter;
  if (counter == 1) image_index = 0;
  if (counter == valve_open_at) image_index = 1;
  // The first flame comes at frame 25, the next multiple of 5 after 20. The calm attack sends 20
  // flames, at 25 to 120, and the fierce one 44, at 25 to 240.
  if (counter > flame_from && counter % flame_every == 0) {
    image_index = 2;
    world().create<objBossFrankieFlame>(x + elbow_ahead * facing(), y - elbow_above);
  }
  if (counter > (second_phase() ? fierce_flame_frames : flame_frames)) ai_lap();
}

// The bottle leaves at frame 25, and the 20 frames after it are a pause before the next attack.
void objBossFrankie::throw_bottle() {
  sprite_set(sprFrankieThrow, 0);
  ++counter;
  face_player(0);
  xspeed *= rest_drag;
  if (counter == 1) image_index = 0;
  if (counter == throw_at) {
    if (x < wall_near) face(1);
    if (x > world().room_width() - wall_near) face(-1);
    image_index = 1;
    world().create<objBossFrankieBottle>(x, y - hand_above);
  }
  if (counter >= throw_frames) ai_lap();
}

// ---- The bottle ----

namespace {
constexpr double bottle_weight = 0.2;
constexpr double bottle_up = -1;
constexpr double bottle_across = 4;
constexpr double floor_y = 208;  // where its waves start, on the arena's floor
}  // namespace

void objBossFrankieBottle::on_create() {
  parEnemy::on_create();
  part_defaults();
  bitsound(sndWeaponKnife);
  sprite_set(sprFrankieBottle, 1);
  face_player(0);
  scrPhysicsInit();
  // Its own weight and speeds come after scrPhysicsInit, so they stand whatever that sets.
  yspeed_accel = bottle_weight;
  yspeed = bottle_up;
  xspeed = bottle_across * facing();
}

void objBossFrankieBottle::behave() {
  image_speed = 1;
  scrPhysics();
  if (!place_free(x + facing(), y)) face(-facing());
  if (!place_free(x, y + 1)) {
    // Must come before the destroy: on_destroy makes the wave spawner at the bottle's position,
    // and this puts the waves on the floor.
    y = floor_y;
    world().destroy(*this);
  }
}

// Broken anyhow, it bursts; it leaves no blast of its own.
void objBossFrankieBottle::on_destroy() { world().create<objBossFrankieShockwaveSpawner>(x, y); }

// ---- The shockwaves ----

namespace {
constexpr double wave_weight = 0.2;
constexpr int wave_rise_limit = 32;
constexpr double wave_speed = 2;
constexpr int waves_for = 64;
constexpr int calm_every = 32;
constexpr int fierce_every = 8;
constexpr int orphan_every = 5;  // with no Creature left to temper them
}  // namespace

void objBossFrankieShockwave::on_create() {
  parEnemy::on_create();
  part_defaults();
  sprite_set(sprFrankieShockwave, 1);
  scrPhysicsInit();
  yspeed_accel = wave_weight;
  // A wave made inside something solid is lifted a pixel at a time to the first free place. After
  // 32 pixels it gives up and stays where it is.
  for (int rise = 0; rise < wave_rise_limit && !place_free(x, y); ++rise) y -= 1;
  bitsound(sndWaterSplash);
}

void objBossFrankieShockwave::behave() {
  image_speed = 1;
  scrPhysics();
  // Facing is read every frame rather than turned into a speed in on_create, because send_pair
  // mirrors the second wave only after it has been created.
  x += wave_speed * facing();
}

void objBossFrankieShockwave::on_outside_view() { world().destroy(*this); }

void objBossFrankieShockwaveSpawner::on_create() {
  send_pair();
  alarm[end_alarm] = waves_for;
  bitsound(sndGlassBreak);
  // The rate is chosen once, here, so a change of phase does not alter a spawner already running.
  // In the fierce phase pairs follow the first at 8, 16 and so on for 64 frames.
  alarm_amount = orphan_every;
  if (const auto* creature = world().first<objBossFrankie>())
    alarm_amount = creature->second_phase() ? fierce_every : calm_every;
  alarm[pair_alarm] = alarm_amount;
}

void objBossFrankieShockwaveSpawner::send_pair() {
  world().create<objBossFrankieShockwave>(x, y);
  world().create<objBossFrankieShockwave>(x, y)->image_xscale = -1;
}

void objBossFrankieShockwaveSpawner::on_alarm(int number) {
  if (number == pair_alarm) {
    send_pair();
    // An alarm is armed again by hand each time; without this only one more pair would follow the
    // first.
    alarm[pair_alarm] = alarm_amount;
  }
  if (number == end_alarm) world().destroy(*this);
}

// ---- The rubble ----

namespace {
constexpr double rubble_weight = 0.2;
constexpr double rubble_fall_limit = 3;
constexpr int rubble_top = -32;
constexpr int rubble_spread_y = 32;
constexpr int rubble_left = 16;
constexpr int rubble_spread_x = 400 - 32;
constexpr double rubble_depth = 20;
constexpr int first_pieces = 3;
constexpr int first_piece_after = 8;
constexpr int piece_every = 12;
constexpr int rain_frames = 120;
constexpr int fierce_rain_frames = 240;
}  // namespace

void objBossFrankieDebris::on_create() {
  parEnemy::on_create();
  part_defaults();
  sprite_set(sprFrankieDebris, 1);
  scrPhysicsInit();
  yspeed_accel = rubble_weight;
  // The position given to create is ignored: each piece starts at a random place, y from -32 to 0
  // and x from 16 to 384, wherever the boss stands.
  y = rubble_top + rng::whole(0, rubble_spread_y);
  x = rubble_left + rng::whole(0, rubble_spread_x);
  depth = rubble_depth;
}

void objBossFrankieDebris::behave() {
  image_speed = 1;
  scrDefyPhysics();
  // The weight is added here by hand. The limit is tested before the step, so the speed can settle
  // slightly above 3 but stays below 3.2.
  if (yspeed < rubble_fall_limit) yspeed += yspeed_accel;
}

void objBossFrankieDebris::on_outside_view() {
  // Pieces start above the picture, so being outside the view is not enough; without the test for
  // the bottom they could vanish before falling in.
  if (y > aspect_visible_view().bottom()) world().destroy(*this);
}

void objBossFrankieDebrisSpawner::on_create() {
  for (int piece = 0; piece < first_pieces; ++piece) world().create<objBossFrankieDebris>(x, y);
  alarm[piece_alarm] = first_piece_after;
  const auto* creature = world().first<objBossFrankie>();
  // With no boss left the rain is the calm one. In 120 frames, pieces at 8, 20 and on to 116 make
  // ten, besides the three sent at once; in 240 frames they make twenty.
  alarm[end_alarm] = creature && creature->second_phase() ? fierce_rain_frames : rain_frames;
  bitsound(sndEnemyPound);
}

void objBossFrankieDebrisSpawner::on_alarm(int number) {
  if (number == piece_alarm) {
    world().create<objBossFrankieDebris>(x, y);
    alarm[piece_alarm] = piece_every;
  }
  if (number == end_alarm) world().destroy(*this);
}

// ---- The fire ----

namespace {
constexpr double fire_speed = 2.5;
constexpr double fire_sink = 0.02;
constexpr double fire_scatter = 0.4;
constexpr int fire_frames = 36;
}  // namespace

void objBossFrankieFlame::on_create() {
  EnemyProjectile::on_create();
  sprite_set(sprFrankieFlame, 1);
  scrPhysicsInit();
  face_player(0);
  // The boss's facing wins over face_player: the flame starts 32 pixels ahead of the boss, and a
  // hero standing closer than that would otherwise turn it back. The speed below depends on this,
  // so it must come first.
  if (const auto* creature = world().first<objBossFrankie>()) image_xscale = creature->image_xscale;
  xspeed = fire_speed * facing();
  yspeed = rng::real(-fire_scatter, fire_scatter);
  depth = -1;
}

// It drifts on and down and burns out on its own.
void objBossFrankieFlame::behave() {
  image_speed = 1;
  scrDefyPhysics();
  // A flame sent up at the full 0.4 turns downward after about 20 of its 36 frames. At 2.5 a frame
  // it reaches some 90 pixels.
  yspeed += fire_sink;
  if (++counter >= fire_frames) world().destroy(*this);
}

// ---- The chain ----

const SpawnerRow& objSpawnerFrankie::row() const {
  // Static because the row is returned by reference and must outlive the call.
  static const SpawnerRow creature{.eyesight = 160,
                                   .boss = objBossFrankie::info(),
                                   .theme = bgmBossTheme,
                                   .roar = sndBossRoar8,
                                   .roar_at = 100,
                                   .release_at = 120,
                                   .release_dy = 0,
                                   .quake = true,
                                   .regate = true,
                                   .debris = 0};
  return creature;
}

// It sleeps on its feet, turned to the way the hero comes in.
void objSpawnerFrankie::dormant_look() {
  // The same sprite and frame that the boss takes in on_create, so its pose does not jump when it
  // wakes.
  sprite_set(sprFrankie, 0);
  image_index = rest_frame;
  image_xscale = -1;
}

const DeathRow& objDyingFrankie::row() const {
  static const DeathRow creature{.sound = sndBossDie7,
                                 .spawner = objSpawnerFrankie::info(),
                                 .image = sprFrankieDie,
                                 .burst_every = 5,
                                 .per_burst = 1,
                                 .reach_x = 32,
                                 .reach_y = 32,
                                 .sink = 0,
                                 .image_speed = 0,
                                 .faces_hero = true};
  return creature;
}

// It falls to its knees and stays there.
void objDyingFrankie::on_create() {
  DeathSequence::on_create();
  // Set after the base on_create, so that this frame stands whatever that one chose.
  image_index = 1;
}
