// The chain every boss fight is made of: the dormant figure that closes the arena and lets the boss out, the boss's
// own bookkeeping, its health bar, its death, and the orb that rewards the win. Each fight fills in a row of
// numbers and its own behaviour; the life of the chain is written here once.
#pragma once

#include <string>

#include "core/parents.h"
#include "platform/audio/sound.h"

// What one fight's dormant figure does, in numbers.
struct SpawnerRow {
  double eyesight;    // how near across the hero must come
  TypeRef boss;       // what it lets out
  Sound theme;        // the fight's music
  Sound roar;         // none for a silent wake
  int roar_at;        // frames after the trigger
  int release_at;     // frames after the trigger; unused when the figure's waking animation lets the boss out
  double release_dy;  // the boss appears this far below the figure
  bool quake;         // the ground shakes at the trigger
  bool regate;        // the gates are put back at the release
  int debris;         // pieces of the figure thrown out at the release
  bool release_at_animation_end = false;  // the boss comes out as the woken figure's animation ends, which stops
};

// The dormant figure: parks the gates, clears the room of enemies, wakes when the hero has passed the entry gate,
// closes the arena, lets the boss out and then holds the fight's music, unseen, until the boss's death removes it.
// Its removal opens the arena for good, marks the fight won and brings the orb.
class BossSpawner : public GameObject {
 public:
  static constexpr int release_alarm = 0;
  static constexpr int roar_alarm = 1;
  static constexpr int clear_alarm = 2;

  double eyesight = 0;
  bool active = false;
  int flasher = 0;
  std::string key;

  void on_create() override;
  void on_alarm(int number) override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_destroy() override;
  void on_room_end() override;
  void on_animation_end() override;

 protected:
  virtual const SpawnerRow& row() const = 0;
  // The figure while it sleeps, and when it wakes.
  virtual void dormant_look() = 0;
  virtual void wake_look() = 0;
  // Where the boss comes out; most come out of the figure itself.
  virtual Vec release_point() const { return {x, y + row().release_dy}; }
  // Lets the boss out and hides the figure.
  virtual void release();
  // Whether the fight closes the room's gates; the castle's master fights in his open hall.
  virtual bool gated() const { return true; }

 private:
  void hold_music();
  bool hero_has_come() const;
  void wake();
};

// Moves every gate of the room: parked out of the way, or back where it stands.
void park_gates();
void close_gates();

// A boss: a health bar, the count of frames in which the hero was hurt, and a death that hands over to its death
// sequence and records the defeat.
class Boss : public parEnemy {
 public:
  double hp_phase1 = 0;  // the life at which the second phase begins

  void on_step() override;
  void on_destroy() override;

 protected:
  // In its Create, after its own fields: the bar, and a clean count of hurts.
  void start_fight();
  void create_bossbar();
  virtual TypeRef dying() const = 0;
};

// Whether the hero is hurt in this frame: thrown back, or at the first frame of his invulnerability (a hit taken
// with the Heavy Boots shows only there).
bool hero_hurt_this_frame();

// The boss's life along the bottom of the view: it fills from empty when the fight starts and follows damage.
class objBossBar : public GameObject {
  DECLARE_TYPE(objBossBar, GameObject)

 public:
  static constexpr double life_per_unit = 5;
  Ref<parEnemy> hp_id;
  double max_width = 0;
  double half_hp = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

// What one fight's death looks and sounds like.
struct DeathRow {
  Sound sound;
  TypeRef spawner;
  Sprite image;
  int burst_every;  // frames between bursts of explosions
  int per_burst;
  double reach_x;  // explosions land within this far of it either way
  double reach_y;
  double sink;         // pixels a frame
  double image_speed;  // 0 holds the image
  bool faces_hero;
};

// The boss's last moments: its death image amid explosions, the crown for a fight won without a hurt, and after
// four seconds the removal of the spawner, which opens the arena.
class DeathSequence : public GameObject {
 public:
  static constexpr int burst_alarm = 0;
  static constexpr int end_alarm = 1;
  static constexpr int sound_alarm = 2;

  void on_create() override;
  void on_step() override;
  void on_alarm(int number) override;

 protected:
  virtual const DeathRow& row() const = 0;
  // Whether a fight won untouched is crowned here; the mummies' coffins crown theirs.
  virtual bool crowns() const { return true; }

 private:
  void burst();
};

// The reward: an orb forms over the arena's middle and drops the healing orb four seconds later; it is offered on
// every visit until it has been taken.
class objBossOrbSpawnIn : public GameObject {
  DECLARE_TYPE(objBossOrbSpawnIn, GameObject)

 public:
  static constexpr int drop_alarm = 0;
  static constexpr int sound_alarm = 1;
  bool dropped = false;
  std::string key;

  void on_create() override;
  void on_alarm(int number) override;
  void on_step() override;
};
