// The Creature, the fifth fight: a stitched giant that walks heavily under its own weight. It rests with a roar,
// lunges with a punch, paces, charges until a wall stops it, leaps and pounds the floor so that rubble rains from
// the vault, breathes fire from the valve in its elbow, and throws bottles that burst into shockwaves running
// along the floor both ways. Below half its life the fire lasts twice as long, the waves come four times as fast
// and the rubble falls for twice as long.
#pragma once

#include <array>

#include "bosses/encounter.h"

class objBossFrankie : public Boss {
  DECLARE_TYPE(objBossFrankie, parEnemy)

 public:
  enum State { CHILL, PACE, CHARGE, POUND, FLAME, THROW, PUNCH };
  static constexpr std::array cycle{CHILL, PUNCH,  PACE,  CHARGE, CHILL,  THROW, CHARGE, POUND,
                                    CHILL, CHARGE, FLAME, PACE,   CHARGE, THROW, POUND};

  double walkspeed = 1.2;
  bool pounded = false;  // the current pound has landed

  void on_create() override;
  // It keeps fighting while hurt.
  int hurt_bound() const override;
  void behave() override;
  bool second_phase() const { return hp < hp_phase1; }

 protected:
  TypeRef dying() const override;

 private:
  bool solid_ahead() const;
  void chill();
  void pace();
  void charge();
  void pound();
  void flame();
  void throw_bottle();
  void punch();
};

// A bottle lobbed at the hero; wherever it breaks, on the floor or on a weapon, it sends out shockwaves.
class objBossFrankieBottle : public parEnemy {
  DECLARE_TYPE(objBossFrankieBottle, parEnemy)

 public:
  void on_create() override;
  void behave() override;
  void on_destroy() override;
};

// A wave of force that runs along the floor, through walls, until it leaves the view.
class objBossFrankieShockwave : public parEnemy {
  DECLARE_TYPE(objBossFrankieShockwave, parEnemy)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override;
};

// A burst of a broken bottle: pairs of waves, one each way, for about a second.
class objBossFrankieShockwaveSpawner : public GameObject {
  DECLARE_TYPE(objBossFrankieShockwaveSpawner, GameObject)

 public:
  static constexpr int pair_alarm = 0;
  static constexpr int end_alarm = 1;
  int alarm_amount = 32;  // frames between pairs

  void on_create() override;
  void on_alarm(int number) override;

 private:
  void send_pair();
};

// A lump of the vault shaken loose by a pound.
class objBossFrankieDebris : public parEnemy {
  DECLARE_TYPE(objBossFrankieDebris, parEnemy)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override;
};

// The rain of rubble after a pound.
class objBossFrankieDebrisSpawner : public GameObject {
  DECLARE_TYPE(objBossFrankieDebrisSpawner, GameObject)

 public:
  static constexpr int piece_alarm = 0;
  static constexpr int end_alarm = 1;

  void on_create() override;
  void on_alarm(int number) override;
};

// A gout of fire from the elbow: it flies on ahead, sinks a little and burns out.
class objBossFrankieFlame : public EnemyProjectile {
  DECLARE_TYPE(objBossFrankieFlame, parEnemy)

 public:
  void on_create() override;
  void behave() override;
};

class objSpawnerFrankie : public BossSpawner {
  DECLARE_TYPE(objSpawnerFrankie, GameObject)

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override {}
};

class objDyingFrankie : public DeathSequence {
  DECLARE_TYPE(objDyingFrankie, GameObject)

 public:
  void on_create() override;

 protected:
  const DeathRow& row() const override;
};
