/*
 * Carries the second form of the castle's master from its gathering mist to the ending. The ghost
 * walks through a fixed cycle of rests, leaps and attacks; two of the states share leap() and
 * land(), which are tied together by the count of frames since the last landing. Its attacks are
 * instances of their own, and slime and thunder look the ghost up once, as they are made, to learn
 * which way to go. The spawner outlives the fight, because destroying it is what starts the
 * ending, and the death sequence does that on its last alarm.
 */
#include "bosses/morvath_ghost.h"

#include <cmath>
#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/morvath.h"
#include "bosses/morvath.h"
#include "core/music.h"
#include "platform/base/geometry.h"
#include "platform/base/random.h"
#include "ui/ending.h"
#include "ui/messages.h"
#include "world/castle.h"
#include "world/effects.h"

OBJECT_TYPE(objBossMorvathsGhost);
OBJECT_TYPE(objBossMorvathsGhost_Fire);
OBJECT_TYPE(objBossMorvathsGhost_Ice);
OBJECT_TYPE(objBossMorvathsGhost_Slime);
OBJECT_TYPE(objBossMorvathsGhost_Thunder);
OBJECT_TYPE(objSpawnerMorvathsGhost);
OBJECT_TYPE(objDyingMorvathsGhost);

namespace {
using Ghost = objBossMorvathsGhost;
constexpr double life = 600;
constexpr double contact = 2;
constexpr int boss_number = 9;
constexpr double its_depth = 1;
constexpr double its_weight = 0.2;
constexpr double fall_limit = 3;
constexpr double still_across = 0.1;
constexpr double drag = 0.75;
// Made an int here so that it can be compared with ai_step without mixing signed and unsigned.
constexpr int steps = static_cast<int>(Ghost::cycle.size());
constexpr int rest_frames[] = {30, 15};
constexpr int crouch_frames = 30;
constexpr int lands_after_hop = 35;
constexpr double leap_up = 4;
constexpr double leap_up_more = 4;
constexpr double hop_across = 2;
constexpr double slime_across = 1;
constexpr int stands_after_landing = 60;
constexpr double thunder_apart = 2;
constexpr int fire_from = 90;
constexpr int fire_every = 5;
// In the second phase the attacks grow longer while the rests above grow shorter.
constexpr int fire_frames[] = {150, 210};
constexpr double fire_mouth = 24;
constexpr int ice_every = 30;
constexpr int ice_frames[] = {110, 170};
constexpr int ice_spread_x = 32;
constexpr int ice_spread_y = 32;
constexpr int slime_gather = 60;
constexpr int slime_lands_after = 64;
constexpr int slime_every = 5;
constexpr double slime_mouth = 32;
}  // namespace

void Ghost::on_create() {
  Boss::on_create();
  hp = life;
  hp_phase1 = life / 2;
  damage = contact;
  boss_number = ::boss_number;
  depth = its_depth;
  scrPhysicsInit();
  yspeed_accel = its_weight;
  fallspeed = fall_limit;
  ai_step = 0;
  AI = CHILL;
  counter = 0;
  landed = 0;
  sprite_set(sprMorvathsGhost, 0);
  start_fight();
}

int Ghost::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef Ghost::dying() const { return objDyingMorvathsGhost::info(); }

// The death sequence is created here, at the ghost's own place, so any way of destroying the ghost
// starts it.
void Ghost::on_destroy() { world().create(dying(), x, y); }

void Ghost::behave() {
  if (ai_step >= steps) ai_step = 0;
  // A negative step would turn into a huge index in the cast, so it is raised to 0 first.
  AI = cycle[static_cast<std::size_t>(std::max(ai_step, 0))];
  scrPhysics();
  // The drag takes a quarter off each frame and would never quite reach 0. From 2 the speed falls
  // under 0.1 after 11 frames and is then cut off.
  if (std::fabs(xspeed) < still_across) xspeed = 0;
  switch (AI) {
    case CHILL: chill(); break;
    case HOP: hop(); break;
    case FIRE: fire(); break;
    case ICE: ice(); break;
    case SLIME: slime(); break;
    default: break;
  }
}

void Ghost::chill() {
  face_player(0);
  sprite_set(sprMorvathsGhost, 0);
  image_index = 0;
  xspeed *= drag;
  // The 31st frame ends the rest, or the 16th in the second phase.
  if (++counter > rest_frames[second_phase()]) ai_lap();
}

void Ghost::leap(double across) {
  // Without ground there is no leap, and landed keeps its old count as well.
  if (!on_ground()) return;
  // Between 4 and 8 upward; against a weight of 0.2 that is a rise of very roughly 40 to 160
  // pixels, so the hero cannot count on the moment of landing.
  yspeed = -leap_up - rng::real(0, leap_up_more);
  sprite_set(sprMorvathsGhostJump, 1);
  // Has to be cleared at take-off: land() shakes the hall only when this count becomes 1.
  landed = 0;
  xspeed = across * facing();
}

void Ghost::land(bool thunder) {
  sprite_set(sprMorvathsGhost, 0);
  image_index = 1;
  xspeed = 0;
  // Called in each frame the ghost stands, but everything below belongs to the first one. The
  // later calls only count up to the end of the state.
  if (++landed != 1) return;
  world().create<objEarthquake>(x, y);
  if (thunder) {
    // The two bolts start 2 to either side for a reason: each one compares its x with the ghost's
    // to find its direction, and at the same x both would go the same way.
    world().create<objBossMorvathsGhost_Thunder>(x - thunder_apart, y);
    world().create<objBossMorvathsGhost_Thunder>(x + thunder_apart, y);
  }
  bitsound(sndEnemyPound);
}

// Crouched for half a second, then a leap toward the hero, and a landing that shakes the hall. The count of the
// frames on the ground ends the state only once the leap is behind it: it holds the last landing's count until then.
void Ghost::hop() {
  ++counter;
  if (counter < crouch_frames) {
    sprite_set(sprMorvathsGhost, 0);
    image_index = 1;
  }
  // hop() does not turn the ghost itself, so the leap goes the way it was last facing.
  if (counter == crouch_frames) leap(hop_across);
  // The five frames after take-off keep the ground it is just leaving from being taken for a
  // landing.
  if (on_ground() && counter > lands_after_hop) land(true);
  if (counter > crouch_frames && landed > stands_after_landing) ai_lap();
}

// A long breath drawn, then fire poured from the mouth.
void Ghost::fire() {
  sprite_set(sprMorvathsGhostShoot, 1);
  face_player(0);
  xspeed *= drag;
  ++counter;
  if (counter > fire_from) {
    image_index = 1;
    // The first flame comes at 95, the first multiple of 5 after the breath. Up to 150 that makes
    // 12 flames, and up to 210 in the second phase 24.
    if (counter % fire_every == 0) world().create<objBossMorvathsGhost_Fire>(x + fire_mouth * facing(), y);
  }
  if (counter > fire_frames[second_phase()]) ai_lap();
}

// A scream that freezes shards out of the air about its head.
void Ghost::ice() {
  sprite_set(sprMorvathsGhostScream, 1);
  xspeed *= drag;
  // Shards come at 30, 60 and 90, and in the second phase at 120 and 150 too.
  if (++counter % ice_every == 0) {
    // Up to 32 to either side, and from the ghost's own height to 32 above it, but not below.
    world().create<objBossMorvathsGhost_Ice>(x - ice_spread_x + rng::whole(0, 2 * ice_spread_x),
                                             y - ice_spread_y + rng::whole(0, ice_spread_y));
  }
  if (counter > ice_frames[second_phase()]) ai_lap();
}

// It swells, leaps, and rains slime ahead of it from the air.
void Ghost::slime() {
  ++counter;
  if (counter < slime_gather) sprite_set(sprMorvathsGhost, 1);
  if (counter == slime_gather && on_ground()) {
    face_player(0);
    // Turned toward the hero just before, since leap() takes its direction from facing(). It goes
    // across at half the speed of a hop, which leaves more time for the slime to fall.
    leap(slime_across);
  }
  if (!on_ground() && counter % slime_every == 0)
    world().create<objBossMorvathsGhost_Slime>(x + slime_mouth * facing(), y);
  // Here the thunder is kept for the second phase, while a hop brings it in both.
  if (on_ground() && counter > slime_lands_after) land(second_phase());
  if (counter > slime_gather && landed > stands_after_landing) ai_lap();
}

// ---- Its attacks ----

namespace {
constexpr double shot_contact = 2;
constexpr double shot_depth = -1;
constexpr double fire_weight = 0.1;
constexpr int fire_up = 3;
constexpr int fire_across = 4;
constexpr double ground_near = 2;
constexpr double bounce = -0.5;
}  // namespace

void objBossMorvathsGhost_Fire::on_create() {
  EnemyProjectile::on_create();
  damage = shot_contact;
  counter = 0;
  depth = shot_depth;
  scrPhysicsInit();
  yspeed_accel = fire_weight;
  // Whole speeds, 0 to 3 up and 0 to 4 across, so flames of one breath part from each other and
  // some may rise straight up.
  yspeed -= rng::whole(0, fire_up);
  face_player(0);
  xspeed = rng::whole(0, fire_across) * facing();
  sprite_set(sprMorvathsGhost_Fire, 1);
  bitsound(sndMeteorDash);
}

// It bounces to a rest and goes out there; the hall's sides turn it back.
void objBossMorvathsGhost_Fire::behave() {
  image_speed = 1;
  scrPhysics();
  const bool ground_below = !place_free(x, y + ground_near);
  // The ground is felt 2 pixels ahead and only on the way down; a flame already rising would
  // otherwise be turned back into the floor. Each bounce keeps half the speed, so 3 downward
  // becomes 1.5 upward.
  if (ground_below && yspeed > 0) yspeed *= bounce;
  // Only a flame heading outward is turned. Without the test of xspeed, one that is still past the
  // edge in the next frame would be turned out again.
  if ((x >= world().room_width() && xspeed > 0) || (x <= 0 && xspeed < 0)) xspeed = -xspeed;
  // Rounded to 0 means slower than half a pixel a frame, too little for another bounce.
  if (on_ground() && std::round(yspeed) == 0) world().destroy(*this);
}

namespace {
constexpr int ice_hangs = 60;
constexpr double ice_speed = 4;
constexpr double angle_step = 8;
}  // namespace

void objBossMorvathsGhost_Ice::on_create() {
  EnemyProjectile::on_create();
  damage = shot_contact;
  counter = 0;
  scrPhysicsInit();
  // Launched without speed or sound: the shard hangs where it froze, and both come when it is let
  // go.
  launch(sprMorvathsGhost_Ice, {}, {}, shot_depth);
}

void objBossMorvathsGhost_Ice::behave() {
  ++counter;
  fly_straight();
  const Vec hero = hero_position();
  if (counter < ice_hangs) {
    const double toward = Vec{hero.x - x, hero.y - y}.direction();
    // Turns in steps of 8, so a direction of 50 is shown as 48. Only the picture is rounded; the
    // shot itself is aimed exactly.
    image_angle = std::round(toward / angle_step) * angle_step;
  }
  if (counter == ice_hangs) {
    bitsound(sndWeaponKnife);
    // One aim, at the 60th frame. After that the hero can step aside, for the shard flies straight
    // on.
    aim_at(hero.x, hero.y, ice_speed);
  }
}

namespace {
constexpr double slime_speed = 4;
}

void objBossMorvathsGhost_Slime::on_create() {
  EnemyProjectile::on_create();
  damage = shot_contact;
  counter = 0;
  scrPhysicsInit();
  // The facing must be copied before launch(), whose speed across is worked out from it. If the
  // ghost is gone, the slime keeps its own.
  if (const auto* ghost = world().first<Ghost>()) image_xscale = ghost->image_xscale;
  // As fast down as across, so it falls ahead of the ghost on a slant of 45 degrees.
  launch(sprMorvathsGhost_Slime, {slime_speed * facing(), slime_speed}, sndWeaponAxe, shot_depth);
}

namespace {
constexpr double thunder_above_bottom = 32;
constexpr double thunder_speed = 3;
}  // namespace

void objBossMorvathsGhost_Thunder::on_create() {
  EnemyProjectile::on_create();
  damage = shot_contact;
  counter = 0;
  scrPhysicsInit();
  // The height it was created at is dropped: the bolt runs along the floor, 32 above the bottom of
  // the room.
  y = world().room_height() - thunder_above_bottom;
  const auto* ghost = world().first<Ghost>();
  // The left one of the pair is turned here; the right one goes on as it was made.
  if (ghost && x < ghost->x) image_xscale = -1;
  launch(sprMorvathsGhost_Thunder, {thunder_speed * facing(), 0}, {}, shot_depth);
}

// ---- The chain ----

namespace {
constexpr double gathers_at = 128;
}

const SpawnerRow& objSpawnerMorvathsGhost::row() const {
  static const SpawnerRow ghost{.eyesight = 400,
                                .boss = Ghost::info(),
                                .theme = bgmSpectreTheme,
                                .roar = sndBossRoar2,
                                .roar_at = 30,
                                .release_at = 180,
                                .release_dy = 0,
                                .quake = true,
                                .regate = false,
                                .debris = 0};
  return ghost;
}

void objSpawnerMorvathsGhost::on_create() {
  // Of the place where the white-out ended only x is kept; the mist gathers at a fixed height. It
  // is set before the base goes on with its own setup.
  y = gathers_at;
  global.boss_music = false;
  HallSpawner::on_create();
}

void objSpawnerMorvathsGhost::dormant_look() {
  visible = true;
  image_xscale = 1;
  sprite_set(sprMorvathsGhostMist, 1);
}

void objSpawnerMorvathsGhost::wake_look() { sprite_set(sprMorvathsGhostAppear, 1); }

// The castle's master is no more: the ending takes over where he fell.
void objSpawnerMorvathsGhost::on_destroy() { start_ending(x, y); }

void objDyingMorvathsGhost::on_create() {
  DeathSequence::on_create();
  // A boss rush leaves the saved game alone, and so shows no message about it either.
  if (global.boss_rush) return;
  save_game();
  world().create<objSavePopup>(x, y)->message = save_message();
}

// At the end it lets the ending in and burns on behind it.
void objDyingMorvathsGhost::on_alarm(int number) {
  if (number != end_alarm) {
    DeathSequence::on_alarm(number);
    return;
  }
  // The last alarm is not handed to the base. Destroying the spawner runs its on_destroy, which
  // starts the ending, and the sequence itself is left in place.
  for (Instance* spawner : world().all(objSpawnerMorvathsGhost::info())) world().destroy(*spawner);
}

const DeathRow& objDyingMorvathsGhost::row() const {
  static const DeathRow ghost{.sound = sndBossDie2,
                              .spawner = objSpawnerMorvathsGhost::info(),
                              .image = sprMorvathsGhostDie,
                              .burst_every = 5,
                              .per_burst = 4,
                              .reach_x = 64,
                              .reach_y = 64,
                              .sink = 0,
                              .image_speed = 2,
                              .faces_hero = true};
  return ghost;
}
