// Granfalloon, a floating mass of bodies: it hangs high in the arena, stalks the hero and drops on him with a quake,
// spits bodies out of itself, and rolls about bouncing off the floor and the walls. Every landed blow sheds a body;
// the bodies land, split open and wander the floor, up to thirty-two at a time.
#pragma once

#include <array>

#include "bosses/encounter.h"

class objBossGranfalloon : public Boss {
  DECLARE_TYPE(objBossGranfalloon, parEnemy)

 public:
  enum State { CHILL, SPIT, POUND, BOUNCE };
  static constexpr std::array cycle{CHILL, POUND, CHILL, SPIT, CHILL, POUND, CHILL, SPIT, CHILL, BOUNCE, CHILL, SPIT};
  // The pound's three moves, kept in its counter.
  enum PoundMove { STALK, DROP, RISE };
  static constexpr int most_bodies = 32;

  int in_sight = 0;  // frames of the stalk spent over the hero

  void on_create() override;
  // It keeps fighting while hurt.
  int hurt_bound() const override;
  void behave() override;

 protected:
  TypeRef dying() const override;

 private:
  bool second_phase() const { return hp <= hp_phase1; }
  void chill(double top);
  void pound(double top);
  void spit(double top);
  void bounce();
  void shed();
};

// A body fallen from the mass: thrown out curled in a ball, it lands, splits open and walks or crawls about the
// floor for good, toward a new spot every two seconds.
class objBossGranfalloonBody : public EnemyProjectile {
  DECLARE_TYPE(objBossGranfalloonBody, parEnemy)

 public:
  enum State { BALL, EMERGE, WANDER };
  static constexpr std::array cycle{BALL, EMERGE, WANDER};

  int crawling = 0;  // 1 a crawler, 0 a walker
  double walkspeed = 0.5;
  double dest_x = 0;

  void on_create() override;
  void behave() override;
  void on_outside_room() override;

 private:
  void ball();
  void emerge();
  void wander();
};

// The dormant figure: two bodies lying on the floor; woken, the rest crawl out and heap up into the mass, which
// rises as the heaping ends.
class objSpawnerGranfalloon : public BossSpawner {
  DECLARE_TYPE(objSpawnerGranfalloon, GameObject)

 protected:
  const SpawnerRow& row() const override;
  void dormant_look() override;
  void wake_look() override;
};

class objDyingGranfalloon : public DeathSequence {
  DECLARE_TYPE(objDyingGranfalloon, GameObject)

 public:
  void on_create() override;

 protected:
  const DeathRow& row() const override;
};
