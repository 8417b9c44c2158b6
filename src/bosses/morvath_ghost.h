// Morvath's ghost: what is left of the castle's master once his body is burnt away, a hulking spectre that rests,
// hops with a quake that sends thunder along the floor, and attacks with a stream of fire, shards of ice and a
// rain of slime. Its death is the end of the castle.
#pragma once

#include <array>

#include "bosses/morvath.h"

class objBossMorvathsGhost : public Boss {
  DECLARE_TYPE(objBossMorvathsGhost, parEnemy)

 public:
  enum State { CHILL = 0, HOP = 1, FIRE = 2, ICE = 3, SLIME = 5 };
  static constexpr std::array cycle{CHILL, HOP, FIRE, CHILL, HOP, ICE, CHILL, HOP, SLIME, CHILL, HOP, ICE};

  int landed = 0;

  void on_create() override;
  // Neither its own hurt nor anything but the stopwatch holds it back.
  int hurt_bound() const override;
  void behave() override;
  // It records nothing: the lord was counted in his first form.
  void on_destroy() override;

 protected:
  TypeRef dying() const override;

 private:
  bool second_phase() const { return hp <= hp_phase1; }
  void chill();
  void hop();
  void fire();
  void ice();
  void slime();
  // A leap toward its facing, only from the ground.
  void leap(double across);
  // The frames on the ground after a leap: the first shakes the hall.
  void land(bool thunder);
};

// A gob of fire that bounces along the floor until it rests, turning back at the hall's sides.
class objBossMorvathsGhost_Fire : public EnemyProjectile {
  DECLARE_TYPE(objBossMorvathsGhost_Fire, parEnemy)

 public:
  void on_create() override;
  void behave() override;
};

// A shard of ice that hangs in the air turned toward the hero, then flies at him.
class objBossMorvathsGhost_Ice : public BossShot {
  DECLARE_TYPE(objBossMorvathsGhost_Ice, parEnemy)

 public:
  void on_create() override;
  void behave() override;
};

// A drop of slime that falls forward on a slant through everything.
class objBossMorvathsGhost_Slime : public BossShot {
  DECLARE_TYPE(objBossMorvathsGhost_Slime, parEnemy)

 public:
  void on_create() override;
};

// Thunder running along the floor away from the ghost.
class objBossMorvathsGhost_Thunder : public BossShot {
  DECLARE_TYPE(objBossMorvathsGhost_Thunder, parEnemy)

 public:
  void on_create() override;
};

// The ghost gathering out of the white-out, high in the hall; its removal is the end of the game.
class objSpawnerMorvathsGhost : public HallSpawner {
  DECLARE_TYPE(objSpawnerMorvathsGhost, GameObject)

 public:
  void on_create() override;
  void on_destroy() override;

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

// It burns away amid explosions, the game is saved, and after four seconds the ending begins; the burning goes on
// behind it.
class objDyingMorvathsGhost : public DeathSequence {
  DECLARE_TYPE(objDyingMorvathsGhost, GameObject)

 public:
  void on_create() override;
  void on_alarm(int number) override;

 protected:
  const DeathRow& row() const override;
};
