// The castle's water. The Fish-Man swims under the surface, leaps out at the hero, walks and spits fire on the
// shore, and dives back in; it comes back a second after every death. Once the hero has the dash, each brings two
// Water Blobs, which hide until he comes near their spot and then home on him through anything.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyFishman : public parEnemy {
  DECLARE_TYPE(objEnemyFishman, parEnemy)

 public:
  enum State { SWIM, EMERGE, WANDER, SHOOT, DIVE };
  static constexpr std::array cycle{SWIM, EMERGE, WANDER, SHOOT, WANDER, SHOOT, WANDER, SHOOT, SHOOT, DIVE};

  int personality = 60;  // how long it swims before it leaps
  bool jumped = false;
  int other_counter = 0;  // frames toward the next change of drift
  double dir = 1;         // the drift it swims toward

  void on_create() override;
  void on_alarm(int number) override;
  void on_destroy() override;
  void on_room_start() override;
  void behave() override;

 private:
  bool in_water() const;
  void swim();
  void emerge();
  void wander();
  void shoot();
  void dive();
};

// Flies straight ahead, and bursts however it ends.
class objEnemyFishmanBullet : public EnemyProjectile {
  DECLARE_TYPE(objEnemyFishmanBullet, EnemyProjectile)

 public:
  void on_create() override;
  void on_destroy() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};

class objEnemyWaterBlob : public parEnemy {
  DECLARE_TYPE(objEnemyWaterBlob, parEnemy)

 public:
  enum State { HIDE, BLOB };
  static constexpr std::array cycle{HIDE, BLOB};

  double eyesight = 64;

  void on_create() override;
  void on_destroy() override;
  void behave() override;

 private:
  void hide();
  void blob();
};
