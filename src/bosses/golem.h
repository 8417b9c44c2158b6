// The Golem, the third fight: a stone giant that always faces the hero. It rests, leaps to the ceiling and lands
// with a quake, spits spikes that stay on the floor, punches, and spits fireballs at the hero. Below a hundred life
// it spits in volleys. The crystal in its chest rides on it as a part of its own and passes hits on to it.
#pragma once

#include <array>

#include "bosses/encounter.h"
#include "bosses/shot.h"

class objBossGolem : public Boss {
  DECLARE_TYPE(objBossGolem, parEnemy)

 public:
  enum State { CHILL, HOP, FIREBALL, SPIKES, PUNCH };
  static constexpr std::array cycle{CHILL,    HOP, CHILL,  SPIKES,   CHILL, PUNCH,
                                    FIREBALL, HOP, SPIKES, FIREBALL, PUNCH, HOP};

  void on_create() override;
  // It keeps fighting while hurt.
  int hurt_bound() const override;
  void on_step() override;
  void behave() override;

 protected:
  TypeRef dying() const override;

 private:
  bool second_phase() const { return hp < hp_phase1; }
  void chill();
  void hop();
  void fireball();
  void spikes();
  void punch();
};

// The crystal: wherever the Golem stands, a weapon that touches it strikes the Golem.
class objBossGolemWeakSpot : public GameObject {
  DECLARE_TYPE(objBossGolemWeakSpot, GameObject)

 public:
  objBossGolemWeakSpot();
  double damage = 0;
  int i_frames = 0;
  bool critical = false;
  double og_damage = 0;

  void on_create() override;
  void on_step() override;

 private:
  void struck(parWeapon& weapon);
};

// A fireball spat at where the hero stands.
class objBossGolemBullet : public BossShot {
  DECLARE_TYPE(objBossGolemBullet, parEnemy)

 public:
  void on_create() override;
  void on_destroy() override;
};

// A stone spike thrown up out of its mouth that stays where it lands, until struck.
class objBossGolemSpike : public EnemyProjectile {
  DECLARE_TYPE(objBossGolemSpike, parEnemy)

 public:
  void on_create() override;
  void behave() override;
};

class objSpawnerGolem : public BossSpawner {
  DECLARE_TYPE(objSpawnerGolem, GameObject)

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

class objDyingGolem : public DeathSequence {
  DECLARE_TYPE(objDyingGolem, GameObject)

 protected:
  const DeathRow& row() const override;
};
