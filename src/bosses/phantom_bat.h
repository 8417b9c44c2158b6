// The Phantom Bat: the first fight, and the ordinary bat of the same kind that haunts a plain room. Both fly one
// script: rest, dart about, dive from the upper corner of their half of the room, and hover spraying aimed shots.
#pragma once

#include <array>

#include "bosses/encounter.h"

// The bat's flight, on the boss or on an ordinary enemy.
template <class Base>
class PhantomBatFlight : public Base {
 public:
  enum State { CHILL, SCOOT, DIVE, SPIT };
  static constexpr std::array cycle{CHILL, SCOOT, DIVE, CHILL, DIVE, CHILL, SCOOT, SCOOT,
                                    SPIT,  SCOOT, SPIT, SCOOT, DIVE, SPIT,  SCOOT};

  double goalx = 0;
  double goaly = 0;

  int hurt_bound() const override { return 4; }
  void behave() override;

 protected:
  // What tells the two apart: the boss spits only in its second phase and ends a dive only at a wall; the
  // ordinary bat rests until it is seen and turns back at the room's edges.
  virtual bool spits() const = 0;
  virtual bool plain_room() const = 0;

 private:
  void chill();
  void scoot();
  void dive();
  void spit();
  bool dive_blocked() const;
};

class objBossPhantomBat : public PhantomBatFlight<Boss> {
  DECLARE_TYPE(objBossPhantomBat, parEnemy)

 public:
  void on_create() override;

 protected:
  TypeRef dying() const override;
  bool spits() const override { return hp <= hp_phase1; }
  bool plain_room() const override { return false; }
};

class objEnemyPhantomBat : public PhantomBatFlight<parEnemy> {
  DECLARE_TYPE(objEnemyPhantomBat, parEnemy)

 public:
  void on_create() override;

 protected:
  bool spits() const override { return true; }
  bool plain_room() const override { return true; }
};

// An aimed shot that slows as it flies and fades when its picture has played; shot down, it may leave a heart.
class objBossPhantomBatBullet : public parEnemy {
  DECLARE_TYPE(objBossPhantomBatBullet, parEnemy)

 public:
  void on_create() override;
  void behave() override;
  void on_animation_end() override { world().destroy(*this); }
  void on_destroy() override;
};

class objSpawnerPhantomBat : public BossSpawner {
  DECLARE_TYPE(objSpawnerPhantomBat, GameObject)

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

class objDyingPhantomBat : public DeathSequence {
  DECLARE_TYPE(objDyingPhantomBat, GameObject)

 protected:
  const DeathRow& row() const override;
};
