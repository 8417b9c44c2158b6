// Cthulhu, the sea-god of the catacombs: a heavy body that rests on the floor, floats up under the vault and drifts,
// and between rests and floats makes six attacks, each in a colour of its own: a dash along the floor (red),
// chasing spirits (orange), a row of eruptions out of the floor (yellow), an aimed spray (green), a wave along the
// ground (blue) and a rain from above (purple).
#pragma once

#include <array>

#include "bosses/encounter.h"
#include "bosses/shot.h"
#include "enemies/ghost.h"

class objBossCthulu : public Boss {
  DECLARE_TYPE(objBossCthulu, parEnemy)

 public:
  enum State { CHILL, FLOAT, RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE };
  // Rests and floats on the odd steps, the attacks twice over on the even ones; after the last step it goes back to
  // a float or a rest at random.
  static constexpr std::array cycle{CHILL,  FLOAT, RED,   CHILL,  ORANGE, FLOAT, YELLOW, CHILL,  GREEN,
                                    FLOAT,  BLUE,  CHILL, PURPLE, FLOAT,  RED,   CHILL,  ORANGE, FLOAT,
                                    YELLOW, CHILL, GREEN, FLOAT,  BLUE,   CHILL, PURPLE};
  static constexpr int eruptions = 15;

  double dest_x = 0;
  double yellow_x = -16;
  bool slashed = false;

  void on_create() override;
  // It keeps fighting while hurt.
  int hurt_bound() const override;
  void behave() override;

 protected:
  TypeRef dying() const override;

 private:
  bool second_phase() const { return hp <= hp_phase1; }
  void drift_to_halt();
  void chill();
  void floating();
  void red();
  void orange();
  void yellow();
  void green();
  void blue();
  void purple();
};

// A red dash that runs along the floor from the room's left edge to its right, wherever the god stands.
class objBossCthulu_Red : public EnemyProjectile {
  DECLARE_TYPE(objBossCthulu_Red, parEnemy)

 public:
  void on_create() override;
  void behave() override;
};

// An orange spirit: a ghost that lingers, then chases the hero, wailing, and after four seconds rises away.
class objBossCthulu_Orange : public objEnemyGhost {
  DECLARE_TYPE(objBossCthulu_Orange, objEnemyGhost)

 public:
  static constexpr int wail_alarm = 0;
  double frame = 0;
  int die_counter = 0;

  void on_create() override;
  void on_alarm(int number) override;
  void on_end_step() override;
  // Shot down it leaves an explosion and nothing else.
  void on_destroy() override;
};

// A yellow eruption: a glow in the floor for a second, then a column of fire out of it.
class objBossCthulu_Yellow : public EnemyProjectile {
  DECLARE_TYPE(objBossCthulu_Yellow, parEnemy)

 public:
  static constexpr int go_alarm = 0;
  bool go = false;

  void on_create() override;
  void on_alarm(int number) override;
  void behave() override;
  void on_animation_end() override { world().destroy(*this); }
};

// A green gob spat at the hero, a little astray.
class objBossCthulu_Green : public BossShot {
  DECLARE_TYPE(objBossCthulu_Green, parEnemy)

 public:
  void on_create() override;
};

// A blue wave sent along the ground the way the god faces.
class objBossCthulu_Blue : public BossShot {
  DECLARE_TYPE(objBossCthulu_Blue, parEnemy)

 public:
  void on_create() override;
};

// A purple drop falling out of the top of the room at a random spot.
class objBossCthulu_Purple : public EnemyProjectile {
  DECLARE_TYPE(objBossCthulu_Purple, parEnemy)

 public:
  void on_create() override;
  void behave() override;
};

// The dormant figure: the god asleep in its wings, turning in its sleep toward the hero; woken, it screams.
class objSpawnerCthulu : public BossSpawner {
  DECLARE_TYPE(objSpawnerCthulu, GameObject)

 public:
  void on_end_step() override;

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

class objDyingCthulu : public DeathSequence {
  DECLARE_TYPE(objDyingCthulu, GameObject)

 protected:
  const DeathRow& row() const override;
};
