/*
 * Drives a boss fight that hands over from spawner to boss to dying sequence. On every frame the
 * boss moves first, then looks up its state in a fixed cycle and runs that state's handler, which
 * counts frames in the shared counter and calls ai_lap when it is done. Handlers create fireballs
 * and spikes, which then run on their own. The crystal keeps no link to the boss: it looks the
 * boss up whenever it has to follow it or pass a blow on.
 */
#include "bosses/golem.h"

#include <limits>

#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/bosses/golem.h"
#include "core/music.h"
#include "hero/whip.h"
#include "platform/base/random.h"
#include "world/effects.h"

OBJECT_TYPE(objBossGolem);
OBJECT_TYPE(objBossGolemWeakSpot);
OBJECT_TYPE(objBossGolemBullet);
OBJECT_TYPE(objBossGolemSpike);
OBJECT_TYPE(objSpawnerGolem);
OBJECT_TYPE(objDyingGolem);

namespace {
constexpr double life = 200;
// The comparison is strict, so at exactly 100 life it still fights singly and at 99 it spits in
// volleys.
constexpr double fierce_below = 100;
constexpr int boss_number = 2;
constexpr double its_weight = 0.1;
constexpr double fall_limit = 2;
constexpr double rest_drag = 0.9;
constexpr int rest_frames = 60;
constexpr int leap_at = 15;
constexpr double leap_up = -12;
constexpr double leap_across = 2;
constexpr double landing_drag = 0.75;
constexpr double ground_near = 2;
constexpr int hop_least = 90;
constexpr int spit_at = 45;
constexpr int spit_every = 15;
constexpr int spit_frames = 120;
constexpr double spit_ahead = 8;
constexpr double spit_above = 24;
constexpr double step_back = 2;
constexpr double spike_drag = 0.7;
constexpr int spike_at = 60;
constexpr int spike_every = 30;
constexpr int spike_frames = 180;
constexpr double spike_above = 8;
constexpr int fist_last = 10;       // the punch ends once its picture passes this frame
constexpr int critical_alarm = 11;  // the weapon's, which rolls a fresh critical
}  // namespace

void objBossGolem::on_create() {
  Boss::on_create();
  hp = life;
  hp_phase1 = fierce_below;
  // The member hides the constant of the same name, so without the leading colons this would
  // assign the member to itself.
  boss_number = ::boss_number;
  start_script(CHILL);
  yspeed_accel = its_weight;
  fallspeed = fall_limit;
  sprite_set(sprGolem, 1);
  world().create<objBossGolemWeakSpot>(x, y);
  start_fight();
}

// No hurt time can be greater than the largest int, so this bound cannot be passed.
int objBossGolem::hurt_bound() const { return std::numeric_limits<int>::max(); }

TypeRef objBossGolem::dying() const { return objDyingGolem::info(); }

// The fist is part of its body while it punches: it hurts, and it can be struck.
void objBossGolem::on_step() {
  // Chosen before the base step runs, so that step works with the mask of the state AI holds at
  // this point.
  mask_index = AI == PUNCH ? sprite_index : sprGolemMask;
  Boss::on_step();
}

void objBossGolem::behave() {
  // Physics comes before the handlers, so a speed set by a handler first moves it on the next
  // frame.
  scrPhysics();
  AI = current(cycle);
  // Must come before the switch: the handlers use facing() to aim leaps, shots and the step back.
  face_player(0);
  apply_speed_floor();
  switch (AI) {
    case CHILL: chill(); break;
    case HOP: hop(); break;
    case FIREBALL: fireball(); break;
    case SPIKES: spikes(); break;
    case PUNCH: punch(); break;
    default: break;
  }
}

void objBossGolem::chill() {
  sprite_set(sprGolem, 1);
  xspeed *= rest_drag;
  // The count is raised before the test, so the rest ends on the 61st frame.
  if (++counter > rest_frames) ai_lap();
}

// Crouched, then up until the ceiling stops it, and down again at a slow sink; the floor shakes as it lands.
void objBossGolem::hop() {
  sprite_set(sprGolemVomit, 0);
  image_index = 1;
  if (++counter == leap_at) {
    yspeed = leap_up;
    // Toward the hero, at a random speed from 0 to 2.
    xspeed = facing() * rng::real(0, leap_across);
  }
  // Looks two pixels down, as far as the fall limit lets it sink in a frame, so the landing is
  // caught while it still has downward speed.
  if (yspeed > 0 && !place_free(x, y + ground_near)) {
    bitsound(sndEnemyPound);
    world().create<objEarthquake>(x, y);
  }
  if (on_ground()) {
    xspeed *= landing_drag;
    // Both conditions must hold. A leap still in the air at frame 91 keeps the state going until
    // it lands, so the next state starts on the floor.
    if (counter > hop_least) ai_lap();
  }
}

void objBossGolem::fireball() {
  sprite_set(sprGolemSpit, 1);
  xspeed *= rest_drag;
  ++counter;
  // One fireball at frame 45. In the second phase the multiples of 15 after that fire too: 45, 60,
  // 75, 90, 105 and 120, six in all, before the state ends at 121.
  if (counter == spit_at || (second_phase() && counter > spit_at && counter % spit_every == 0))
    world().create<objBossGolemBullet>(x + facing() * spit_ahead, y - spit_above);
  if (counter > spit_frames) ai_lap();
}

void objBossGolem::spikes() {
  sprite_set(sprGolemVomit, 1);
  if (++counter == 1) {
    // The drag below already applies on this frame, so the step back of 2 is cut to 1.4 before it
    // moves anything.
    xspeed = -step_back * facing();
    bitsound(sndBossRoar8);
  }
  xspeed *= spike_drag;
  // One spike at frame 60, or in the second phase five, at 60, 90, 120, 150 and 180.
  if (counter == spike_at || (second_phase() && counter > spike_at && counter % spike_every == 0))
    world().create<objBossGolemSpike>(x + facing() * spit_ahead, y - spike_above);
  if (counter > spike_frames) ai_lap();
}

void objBossGolem::punch() {
  sprite_set(sprGolemPunch, 1);
  xspeed = 0;
  if (++counter == 1) bitsound(sndWaterSplash);
  // The picture sets the length of this state; the counter serves just to play the sound once. The
  // index is pinned at 11, so it goes no further before the next state sets its own sprite.
  if (image_index > fist_last) {
    image_index = fist_last + 1;
    ai_lap();
  }
}

// ---- The crystal ----

objBossGolemWeakSpot::objBossGolemWeakSpot() { on_collision<&objBossGolemWeakSpot::struck>(); }

void objBossGolemWeakSpot::on_create() {
  sprite_set(sprGolemWeakSpot, 0.25);
  og_damage = 0;
}

void objBossGolemWeakSpot::on_step() {
  // Looked up afresh each frame, so no pointer can outlive the Golem. Once there is none, the
  // crystal removes itself and nobody else has to clean it up.
  const auto* golem = world().first<objBossGolem>();
  if (!golem) {
    world().destroy(*this);
    return;
  }
  x = golem->x;
  y = golem->y;
  image_xscale = golem->image_xscale;
}

// The Golem takes the blow as though the crystal had struck it, so that its own hurt time decides, with none of
// the whip's allowance. A critical blow that it does not take is spent on the crystal and the weapon made ready
// for the next one.
void objBossGolemWeakSpot::struck(parWeapon& weapon) {
  damage = weapon.damage;
  i_frames = weapon.i_frames;
  critical = weapon.critical;
  if (auto* golem = world().first<objBossGolem>()) {
    parWeapon relay;
    relay.damage = damage;
    relay.i_frames = i_frames;
    relay.critical = critical;
    relay.og_damage = og_damage;
    golem->scrEnemyHurt(relay);
    // Read back because the hurt call may change the flag on the relay. If it is still set, or
    // there was no Golem to ask, the critical is used up below.
    critical = relay.critical;
  }
  if (!critical) return;
  world().create<objCriticalHit>(x, y);
  weapon.critical = false;
  // The critical's damage goes together with its flag; leaving either would let the same roll
  // count again on the next touch.
  weapon.damage = weapon.og_damage;
  weapon.alarm[critical_alarm] = 1;
}

// ---- The fireball ----

namespace {
constexpr double fireball_speed = 2.5;
constexpr double part_depth = -1;
}  // namespace

void objBossGolemBullet::on_create() {
  EnemyProjectile::on_create();
  scrPhysicsInit();
  // The hero's place is read once, at creation, so the shot flies at where he stood and does not
  // follow him.
  const Vec hero = hero_position();
  launch(sprGolemBullet, {}, sndMeteorDash, part_depth);
  aim_at(hero.x, hero.y, fireball_speed);
}

// Tied to destruction itself, so whatever destroys the shot also sets off the explosion.
void objBossGolemBullet::on_destroy() { world().create<objExplosionSmall>(x, y); }

// ---- The spike ----

namespace {
constexpr double spike_gravity = 0.2;
constexpr double spike_fall_limit = 4;
constexpr double spike_least = 2;
constexpr double spike_spread = 2;
constexpr int chips = 4;
}  // namespace

void objBossGolemSpike::on_create() {
  EnemyProjectile::on_create();
  scrPhysicsInit();
  sprite_set(sprGolemSpike, 1);
  face_player(0);
  yspeed_accel = spike_gravity;
  fallspeed = spike_fall_limit;
  // Between 2 and 4 toward the hero: a roll of 1 gives 3, or -3 if he is to the left. It needs the
  // face_player call above.
  xspeed = (spike_least + rng::real(0, spike_spread)) * facing();
  depth = part_depth;
  bitsound(sndBlockBreak);
  for (int chip = 0; chip < chips; ++chip) world().create<objDebris>(x, y);
}

void objBossGolemSpike::behave() {
  image_speed = 1;
  scrPhysics();
  // Asks for downward speed, so a spike at rest on the floor sheds no more chips.
  if (yspeed > 0 && !place_free(x, y + ground_near)) {
    for (int chip = 0; chip < chips; ++chip) world().create<objDebris>(x, y);
  }
  if (on_ground()) xspeed = 0;
}

// ---- The chain ----

const SpawnerRow& objSpawnerGolem::row() const {
  // Static, so it is built on the first call and the returned reference stays good afterwards. The
  // roar comes at 5 and the release at 120.
  static const SpawnerRow golem{.eyesight = 128,
                                .boss = objBossGolem::info(),
                                .theme = bgmBossTheme,
                                .roar = sndBossRoar8,
                                .roar_at = 5,
                                .release_at = 120,
                                .release_dy = 0,
                                .quake = true,
                                .regate = true,
                                .debris = 0};
  return golem;
}

void objSpawnerGolem::dormant_look() {
  sprite_set(sprGolemDormant, 0);
  // The dormant figure is mirrored whatever side the hero comes from.
  image_xscale = -1;
}

void objSpawnerGolem::wake_look() { sprite_set(sprGolemSpit, 1); }

// Names the spawner this death belongs to, as the spawner's row names the boss, which closes the
// chain.
const DeathRow& objDyingGolem::row() const {
  static const DeathRow golem{.sound = sndBossDie1,
                              .spawner = objSpawnerGolem::info(),
                              .image = sprGolemDie,
                              .burst_every = 5,
                              .per_burst = 1,
                              .reach_x = 32,
                              .reach_y = 32,
                              .sink = 0,
                              .image_speed = 1,
                              .faces_hero = false};
  return golem;
}
