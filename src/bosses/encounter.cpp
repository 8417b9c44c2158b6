/*
 * Carries a boss fight from the sleeping figure to the reward. The spawner parks the gates, wakes
 * when the hero is near, closes the arena and creates the boss, then stays on unseen. The boss's
 * removal starts a death sequence, whose last alarm destroys the spawner, and that in turn removes
 * the gates and brings the orb. Two globals link the stages: boss_music, which the spawner holds,
 * and nodamage, which is cleared at the start of the fight, raised by the boss and read by the
 * death sequence for the crown.
 */
#include "bosses/encounter.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/bosses/encounter.h"
#include "assets/types.h"
#include "core/music.h"
#include "hero/pickups.h"
#include "platform/audio/mixer.h"
#include "platform/base/random.h"
#include "platform/graphics/canvas.h"
#include "world/effects.h"

OBJECT_TYPE(objBossBar);
OBJECT_TYPE(objBossOrbSpawnIn);

namespace {
constexpr double parked_x = -64;
constexpr int clear_after = 1;
constexpr double orb_above_middle = 32;
}  // namespace

void park_gates() {
  // Only x changes, so xstart still holds the gate's proper place and close_gates() can put it
  // back.
  for (Instance* gate : world().all(parGate::info())) gate->x = parked_x;
}

void close_gates() {
  for (Instance* gate : world().all(parGate::info())) gate->x = gate->xstart;
}

// ---- The spawner ----

void BossSpawner::on_create() {
  eyesight = row().eyesight;
  active = false;
  // Done before the check for an earlier win, so the gates are out of the way whether or not the
  // figure stays.
  park_gates();
  delete_if_collected(*this, key);
  dormant_look();
  alarm[clear_alarm] = clear_after;
  flasher = 0;
}

void BossSpawner::on_alarm(int number) {
  switch (number) {
    case clear_alarm:
      // The boss is a parEnemy as well, so this sweep has to be over before the release. It is
      // armed once, for one frame after creation.
      for (Instance* enemy : world().all(parEnemy::info())) {
        if (!enemy->is(types::objCorpseRun.info())) world().destroy(*enemy);
      }
      break;
    case roar_alarm: bitsound(row().roar); break;
    case release_alarm: release(); break;
    default: break;
  }
}

// A woken figure blinks every frame until it lets the boss out.
void BossSpawner::on_begin_step() {
  image_alpha = 1;
  if (active && visible) {
    ++flasher;
    image_alpha = flasher % 2 == 0 ? 1 : 0;
  }
}

void BossSpawner::on_end_step() {
  // Runs before the check for the hero, so the theme starts on the frame after the waking.
  hold_music();
  if (!active && hero_has_come()) wake();
}

void BossSpawner::hold_music() {
  // Rewritten every frame, so the flag also drops while an objTovinDie exists.
  global.boss_music = active && !world().exists(types::objTovinDie.info());
  if (global.boss_music) bitBGM(row().theme);
}

bool BossSpawner::hero_has_come() const {
  const Instance* hero = world().first(parPlayer::info());
  // Only the distance across counts, and it must be strictly less: with an eyesight of 128, a hero
  // 128 away does not wake the figure. Without a hero the answer is false.
  return hero && std::fabs(hero->x - x) < eyesight && boss_entry_gate_passed(x);
}

void BossSpawner::wake() {
  // on_end_step() calls this only while active is false, so setting it here makes the waking
  // happen once.
  active = true;
  if (row().roar) alarm[roar_alarm] = row().roar_at;
  if (!row().release_at_animation_end) alarm[release_alarm] = row().release_at;
  wake_look();
  if (row().quake) world().create<objEarthquake>(x, y);
  if (gated()) close_gates();
}

void BossSpawner::release() {
  const Vec at = release_point();
  for (int piece = 0; piece < row().debris; ++piece) world().create<objDebris>(at.x, at.y);
  world().create(row().boss, at.x, at.y);
  // Hidden but not destroyed: the figure still has to hold the music, and its destruction is what
  // ends the fight.
  visible = false;
  if (row().regate && gated()) close_gates();
}

// A figure that wakes by its animation holds its last picture and lets the boss out.
void BossSpawner::on_animation_end() {
  // A sleeping figure's animation may end without effect, and once release() has hidden the figure
  // a further end cannot bring a second boss.
  if (!row().release_at_animation_end || !active || !visible) return;
  image_speed = 0;
  image_index = last_frame();
  release();
}

// The fight is won for good: the arena opens, the win is remembered and the orb comes.
void BossSpawner::on_destroy() {
  global.boss_music = false;
  for (Instance* gate : world().all(parGate::info())) world().destroy(*gate);
  collected(key);
  world().create<objBossOrbSpawnIn>(world().room_width() / 2.0, world().room_height() / 2.0 - orb_above_middle);
}

// The flag is global and would outlast the room if the hero left in the middle of the fight.
void BossSpawner::on_room_end() { global.boss_music = false; }

// ---- The boss ----

namespace {
constexpr int first_hurt_frame = 55;  // the invulnerability a hit gives, on the frame it lands
}

bool hero_hurt_this_frame() {
  const auto* hero = world().first<parPlayer>();
  return hero && (hero->hurting || hero->i_frames == first_hurt_frame);
}

void Boss::start_fight() {
  create_bossbar();
  global.nodamage = 0;
}

// The link is set straight away, since a bar that finds hp_id empty in its step takes the boss for
// gone and destroys itself.
void Boss::create_bossbar() { world().create<objBossBar>(x, y)->hp_id = this; }

void Boss::on_step() {
  // Counts frames, not hits, so one hit can add many; the crown depends only on whether the total
  // is still zero.
  if (hero_hurt_this_frame()) ++global.nodamage;
}

// Whatever removes it, its death plays; only a boss beaten counts as one.
void Boss::on_destroy() {
  world().create(dying(), x, y);
  if (hp <= 0) count_kill();
}

// ---- The health bar ----

namespace {
constexpr int empty_frame = 1;
constexpr int full_frame = 0;
constexpr int low_frame = 3;
constexpr double bar_above_bottom = 8;
constexpr int fill_steps = 4;  // the fill moves by at most this many half units a frame
constexpr double fill_step = 0.5;
}  // namespace

void objBossBar::on_create() {
  sprite_index = sprBossBar;
  image_speed = 0;
  image_xscale = 0;
  max_width = 0;
  half_hp = 0;
  depth = -999;
}

void objBossBar::on_step() {
  if (!hp_id) {
    world().destroy(*this);
    return;
  }
  const double life = hp_id->hp / life_per_unit;
  // Measured once, on the first step, so the frame keeps the width of the starting life: 500 gives
  // 100 units.
  if (max_width == 0) {
    max_width = life;
    half_hp = hp_id->hp * 0.5;
  }
  // Four half steps move the fill 2 units a frame, so 100 units take 50 frames. When life falls
  // between two half units the fill settles on the lower one: at 99.7 it goes up to 100 and back
  // to 99.5 within one step.
  for (int step = 0; step < fill_steps; ++step) {
    if (image_xscale < life) image_xscale += fill_step;
    if (image_xscale > life) image_xscale -= fill_step;
  }
}

// Laid along the bottom of the part of the view that the black bars leave, so that every shape of screen sees it.
void objBossBar::on_draw() {
  scrViewData();
  const double unit = sprite_index->width;
  const double left = xview + wview / 2 - max_width * unit / 2;
  const double at_y = yview + hview - bar_above_bottom;
  canvas.sprite(sprite_index, empty_frame, left, at_y, {.scale_x = max_width});
  // Judged by the fill as drawn, not by the boss's life, so the low picture also shows while the
  // bar first fills up to half.
  const int fill_frame = image_xscale <= half_hp / life_per_unit ? low_frame : full_frame;
  // A last hit can take life below zero and the fill follows it, which would draw the bar
  // mirrored.
  canvas.sprite(sprite_index, fill_frame, left, at_y, {.scale_x = std::max(0.0, image_xscale)});
}

// ---- The death sequence ----

namespace {
constexpr int first_burst = 15;
constexpr int death_frames = 240;
constexpr int sound_again = 120;
}  // namespace

void DeathSequence::on_create() {
  const DeathRow& look = row();
  bitsound(look.sound);
  alarm[burst_alarm] = first_burst;
  alarm[end_alarm] = death_frames;
  alarm[sound_alarm] = sound_again;
  // Decided as the sequence begins, from the count that start_fight() set to zero.
  if (crowns() && global.nodamage == 0) world().create<objItemCrown>(x, y);
  sprite_set(look.image, look.image_speed);
  if (look.faces_hero) {
    const double hero_x = hero_position().x;
    if (hero_x < x) image_xscale = -1;
    if (hero_x > x) image_xscale = 1;
  }
}

void DeathSequence::on_step() { y += row().sink; }

void DeathSequence::on_alarm(int number) {
  switch (number) {
    case burst_alarm:
      burst();
      alarm[burst_alarm] = row().burst_every;
      break;
    case sound_alarm:
      bitsound(row().sound);
      alarm[sound_alarm] = sound_again;
      break;
    case end_alarm:
      // Destroying the spawner is what opens the arena and brings the orb; until then the gates
      // stay shut.
      for (Instance* spawner : world().all(row().spawner)) world().destroy(*spawner);
      world().destroy(*this);
      break;
    default: break;
  }
}

void DeathSequence::burst() {
  const DeathRow& look = row();
  const auto around = [](double at, double reach) {
    const int whole_reach = static_cast<int>(reach);
    // The reach loses any fraction, then a draw from 0 to twice its size is shifted back by it: 64
    // gives offsets from -64 to 64.
    return at - whole_reach + rng::whole(0, 2 * whole_reach);
  };
  for (int one = 0; one < look.per_burst; ++one)
    world().create<objExplosion>(around(x, look.reach_x), around(y, look.reach_y));
}

// ---- The orb ----

namespace {
constexpr int orb_forms = 240;
constexpr int orb_sound_at = 2;
}  // namespace

void objBossOrbSpawnIn::on_create() {
  sprite_set(sprBossOrbSpawnIn, 2);
  alarm[drop_alarm] = orb_forms;
  // The short delay lets the check below remove an orb already taken before any sound is heard.
  alarm[sound_alarm] = orb_sound_at;
  delete_if_collected(*this, key);
  dropped = false;
}

void objBossOrbSpawnIn::on_alarm(int number) {
  if (number == sound_alarm) bitsound(sndPickupOrb);
  if (number != drop_alarm) return;
  world().create<objItemBossOrb>(x, y);
  audio::stop(sndPickupOrb);
  dropped = true;
  // It stays on unseen, because on_step() still has to notice when the orb is taken.
  visible = false;
}

void objBossOrbSpawnIn::on_step() {
  // No orb exists before the drop either, so without dropped the reward would be marked as taken
  // on the first step.
  if (dropped && !world().exists(objItemBossOrb::info())) collected(key);
}
