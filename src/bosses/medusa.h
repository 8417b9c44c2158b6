// Medusa, the second fight: a gorgon who breaks out of her statue and fights on the ground, slithering, lunging with
// her sword, leaping, calling snakes up through the floor and throwing rocks that fall back out of the sky. Below
// half her life she moves faster, leaps at the hero and calls and throws in long volleys.
#pragma once

#include <array>

#include "bosses/encounter.h"

class objBossMedusa : public Boss {
  DECLARE_TYPE(objBossMedusa, parEnemy)

 public:
  enum State { SLITHER, JUMP, SWIPE, COMMAND, ROCKS };
  static constexpr std::array cycle{SLITHER, SWIPE, SLITHER, JUMP,  COMMAND, SLITHER, JUMP, ROCKS,
                                    SLITHER, JUMP,  SWIPE,   ROCKS, SLITHER, JUMP,    JUMP};

  double walkspeed = 1;
  double dest = 0;  // where she slithers to

  void on_create() override;
  // She keeps fighting while hurt.
  int hurt_bound() const override;
  void behave() override;
  void on_destroy() override;

 protected:
  TypeRef dying() const override;

 private:
  bool second_phase() const { return hp < hp_phase1; }
  void slither();
  void jump();
  void swipe();
  void command();
  void rocks();
};

// A snake that climbs out of the floor and slithers along it, turning at walls and ledges.
class objBossMedusaSnake : public EnemyProjectile {
  DECLARE_TYPE(objBossMedusaSnake, parEnemy)

 public:
  enum State { HOPIN, SLITHER };
  double walkspeed = 2;

  void on_create() override;
  void behave() override;
};

// A rock thrown up out of the view that falls back on the hero.
class objBossMedusaBullet : public EnemyProjectile {
  DECLARE_TYPE(objBossMedusaBullet, parEnemy)

 public:
  enum State { RISE, FALL };

  void on_create() override;
  void behave() override;
  void on_destroy() override;
};

class objSpawnerMedusa : public BossSpawner {
  DECLARE_TYPE(objSpawnerMedusa, GameObject)

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

class objDyingMedusa : public DeathSequence {
  DECLARE_TYPE(objDyingMedusa, GameObject)

 protected:
  const DeathRow& row() const override;
};
