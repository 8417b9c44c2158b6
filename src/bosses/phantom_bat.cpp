/*
 * Drives a flying bat through a looping script of moves, with one template serving both a boss and
 * an ordinary enemy. behave() finds the move for the current step, runs the physics, and only then
 * calls that move's method, which sets the speeds and calls ai_lap() when it is done. The moves
 * share one counter and do their setup on the frame it reaches 1, so a move must begin with it at
 * zero. Spitting creates shots that aim once, at birth, and the rows at the end configure the
 * boss's arrival and death.
 */
#include "bosses/phantom_bat.h"

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/phantom_bat.h"
#include "core/music.h"
#include "hero/pickups.h"
#include "platform/base/random.h"

OBJECT_TYPE(objBossPhantomBat);
OBJECT_TYPE(objEnemyPhantomBat);
OBJECT_TYPE(objBossPhantomBatBullet);
OBJECT_TYPE(objSpawnerPhantomBat);
OBJECT_TYPE(objDyingPhantomBat);

namespace {
constexpr double slow_down = 0.9;
constexpr int chill_frames = 90;
constexpr double scoot_speed = 6;
constexpr int scoot_reach_x = 400;  // a dart lands in the room's upper left, whatever its size
constexpr int scoot_reach_y = 112;
constexpr double corner_in = 48;
constexpr double dive_speed = 8;
constexpr int wind_up = 120;  // frames hovering before the swoop
constexpr int swoop_frame = 3;
constexpr double swoop_across = 3;
constexpr double swoop_down = 2;
constexpr double rebound = -2;
constexpr double room_edge = 8;
constexpr double drift = 0.5;
constexpr int spit_from = 120;
constexpr int spit_every = 6;
constexpr int spit_frames = 300;
}  // namespace

template <class Base>
void PhantomBatFlight<Base>::behave() {
  this->AI = this->current(cycle);
  // Only AI is replaced, not the place in the script. For a boss still above its threshold the
  // DIVE, SPIT pair late in the cycle therefore plays as two dives in a row.
  if (this->AI == SPIT && !spits()) this->AI = DIVE;
  this->scrPhysics();
  this->apply_two_axis_speed_floor();
  switch (this->AI) {
    case CHILL: chill(); break;
    case SCOOT: scoot(); break;
    case DIVE: dive(); break;
    case SPIT: spit(); break;
    default: break;
  }
}

template <class Base>
void PhantomBatFlight<Base>::chill() {
  this->sprite_set(sprPhantomBat, 1);
  this->xspeed *= slow_down;
  this->yspeed *= slow_down;
  ++this->counter;
  // The counter runs on past 90, so an ordinary bat that has rested long enough out of view leaves
  // on the first frame it is seen.
  if (this->counter >= chill_frames && (!plain_room() || this->in_view())) this->ai_lap();
}

template <class Base>
void PhantomBatFlight<Base>::scoot() {
  this->sprite_set(sprPhantomBat, 1.5);
  // The point is drawn once and serves as a direction: a launch speed of 6 is already 5.4 at the
  // end of this frame and 4.86 after the next.
  if (++this->counter == 1) this->aim_at(rng::whole(0, scoot_reach_x), rng::whole(0, scoot_reach_y), scoot_speed);
  this->xspeed *= slow_down;
  this->yspeed *= slow_down;
  // Drag shrinks a speed without making it zero, so this exact test needs small speeds to be cut
  // to zero outside this method.
  if (this->xspeed == 0 && this->yspeed == 0) this->ai_lap();
}

// A hover that follows the hero with its gaze, the cry, and a slanting swoop that ends against a wall.
template <class Base>
void PhantomBatFlight<Base>::dive() {
  const int frame = ++this->counter;
  if (frame == 1) {
    const double room_width = world().room_width();
    // In a room 400 wide, a bat at 150 heads for 48 and one at 250 for 352; the exact middle
    // counts as right.
    goalx = this->x < room_width / 2 ? corner_in : room_width - corner_in;
    goaly = corner_in;
    this->aim_at(goalx, goaly, dive_speed);
  }
  if (frame < wind_up) {
    this->xspeed *= slow_down;
    this->yspeed *= slow_down;
    this->sprite_set(sprPhantomBat, 1.75);
    const double hero_x = hero_position().x;
    if (hero_x < this->x) this->image_xscale = -1;
    if (hero_x > this->x) this->image_xscale = 1;
    return;
  }
  // From this frame on the facing is no longer updated, so the hero can slip past the line of the
  // swoop.
  if (frame == wind_up) {
    bitsound(sndWaterfall);
    return;
  }
  this->sprite_set(sprPhantomBatCharge, 1);
  if (this->image_index < swoop_frame) return;
  // Holding the picture here keeps the test above passed, so the swoop's speeds are set afresh
  // each frame until it is blocked.
  this->image_index = swoop_frame;
  this->xspeed = swoop_across * this->facing();
  this->yspeed = swoop_down;
  if (dive_blocked()) {
    this->yspeed = rebound;
    this->ai_lap();
  }
}

template <class Base>
bool PhantomBatFlight<Base>::dive_blocked() const {
  // One pixel ahead at the same height: the floor below is not tested.
  if (!this->place_free(this->x + this->facing(), this->y)) return true;
  return plain_room() && (this->x < room_edge || this->x > world().room_width() - room_edge);
}

// A slow drift while the shots go out, six frames apart.
template <class Base>
void PhantomBatFlight<Base>::spit() {
  this->sprite_set(sprPhantomBat, 3);
  if (++this->counter == 1) {
    this->xspeed = rng::real(-drift, drift);
    this->yspeed = rng::real(-drift, drift);
  }
  // The first shot leaves at 126, not 120, and the last at 300, which makes 30 in a full spell.
  if (this->counter > spit_from && this->counter % spit_every == 0)
    world().create<objBossPhantomBatBullet>(this->x, this->y);
  if (this->counter > spit_frames) this->ai_lap();
}

// The method bodies live in this file, so a further base class needs its own line here to link.
template class PhantomBatFlight<Boss>;
template class PhantomBatFlight<parEnemy>;

// ---- The two bats ----

namespace {
constexpr double boss_life = 200;
constexpr double second_phase_share = 0.9;
constexpr double ordinary_life = 100;
constexpr int boss_number = 0;
}  // namespace

void objBossPhantomBat::on_create() {
  Boss::on_create();
  hp = boss_life;
  // 200 * 0.9 puts the threshold at 180 hp, from which spits() turns true.
  hp_phase1 = boss_life * second_phase_share;
  // The :: reaches the constant above; without it the member would be assigned to itself.
  boss_number = ::boss_number;
  start_script(CHILL);
  sprite_set(sprPhantomBat, 1);
  start_fight();
}

TypeRef objBossPhantomBat::dying() const { return objDyingPhantomBat::info(); }

void objEnemyPhantomBat::on_create() {
  parEnemy::on_create();
  hp = ordinary_life;
  boss_number = ::boss_number;
  start_script(CHILL);
  sprite_set(sprPhantomBat, 1);
}

// ---- The shot ----

namespace {
constexpr double shot_speed = 3;
constexpr double shot_drag = 0.99;
constexpr double shot_depth = -1;
}  // namespace

void objBossPhantomBatBullet::on_create() {
  parEnemy::on_create();
  hp = 1;
  scrPhysicsInit();
  sprite_set(sprPhantomBatBullet, 0.5);
  const Vec hero = hero_position();
  aim_at(hero.x, hero.y, shot_speed);
  bitsound(sndMeteorDash);
  depth = shot_depth;
}

void objBossPhantomBatBullet::behave() {
  image_speed = 0.5;
  scrDefyPhysics();
  xspeed *= shot_drag;
  yspeed *= shot_drag;
}

void objBossPhantomBatBullet::on_destroy() {
  // A shot that fades at the end of its animation still has its 1 hp, so only one brought to zero
  // gets the even chance of a heart.
  if (hp <= 0 && rng::whole(0, 1) == 0) world().create<objItemHeart>(x, y);
}

// ---- The chain ----

const SpawnerRow& objSpawnerPhantomBat::row() const {
  static const SpawnerRow bat{.eyesight = 128,
                              .boss = objBossPhantomBat::info(),
                              .theme = bgmBossTheme,
                              .roar = {},
                              .roar_at = 0,
                              .release_at = 15,
                              .release_dy = 8,
                              .quake = false,
                              .regate = false,
                              .debris = 0};
  return bat;
}

void objSpawnerPhantomBat::dormant_look() { sprite_set(sprPhantomBatPerch, 0); }

void objSpawnerPhantomBat::wake_look() { image_index = 1; }

const DeathRow& objDyingPhantomBat::row() const {
  // Built on the first call and kept, so the returned reference stays valid.
  static const DeathRow bat{.sound = sndBossDie0,
                            .spawner = objSpawnerPhantomBat::info(),
                            .image = sprPhantomBatDie,
                            .burst_every = 15,
                            .per_burst = 1,
                            .reach_x = 24,
                            .reach_y = 16,
                            .sink = 0.25,
                            .image_speed = 1,
                            .faces_hero = false};
  return bat;
}
