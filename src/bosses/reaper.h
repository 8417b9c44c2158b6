// The Grim Reaper, a hooded figure with a great scythe who flies through walls and floors. Between rests near the
// vault he swoops at the hero, dashes across the room again and again, throws a scythe that seeks the hero and comes
// back, swirls a spiral of sickles, drops on the hero like a blade falling, and calls down a rain of sickles that
// leaves one drifting gap. Below half his life the rests are shorter, the dash and the swirl twice as long and the
// rain half as long again.
#pragma once

#include <array>

#include "bosses/encounter.h"
#include "bosses/shot.h"

class objBossDeath : public Boss {
  DECLARE_TYPE(objBossDeath, parEnemy)

 public:
  enum State { CHILL, THROW, DASH, GUILLO, SWOOP, DOWNPOUR, SWIRL };
  static constexpr std::array cycle{CHILL, SWOOP, CHILL, DASH,   CHILL, THROW,
                                    CHILL, SWIRL, CHILL, GUILLO, CHILL, DOWNPOUR};
  // The rain's sickles, a volley every few frames, and how near the gap none may start.
  static constexpr int sickles_per_volley = 24;
  static constexpr int volley_every = 4;
  static constexpr double gap_half = 48;

  double dest_x = 0;  // the point he steers to
  double dest_y = 0;
  double safe_spot = 0;  // the x of the gap in the rain

  void on_create() override;
  // He keeps fighting while hurt.
  int hurt_bound() const override;
  void behave() override;
  bool second_phase() const { return hp <= hp_phase1; }

 protected:
  TypeRef dying() const override;

 private:
  void steer(double to_x, double to_y, double step, double limit);
  void chill();
  void swoop();
  void dash();
  void throw_scythe();
  void swirl();
  void guillotine();
  void downpour();
};

// The great scythe thrown spinning: it hangs a second, seeks the hero for four, then flies back to its master and is
// gone as it reaches him, or as soon as he is.
class objBossDeathScythe : public EnemyProjectile {
  DECLARE_TYPE(objBossDeathScythe, parEnemy)

 public:
  enum State { WAIT, SEEK, RETURN };

  void on_create() override;
  void behave() override;

 private:
  void seek_hero();
};

// A small sickle flung straight on its way until it leaves the view.
class objBossDeathSickle : public BossShot {
  DECLARE_TYPE(objBossDeathSickle, parEnemy)

 public:
  void on_create() override;
};

// The dormant figure: a robe hung in the dark with the scythe leant against it; woken, the hood lifts and the robe
// fills out, and he rises as it ends.
class objSpawnerDeath : public BossSpawner {
  DECLARE_TYPE(objSpawnerDeath, GameObject)

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

class objDyingDeath : public DeathSequence {
  DECLARE_TYPE(objDyingDeath, GameObject)

 protected:
  const DeathRow& row() const override;
};
