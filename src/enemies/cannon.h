// The Dragon Skull Cannon: a skull turret that sits where it is put, settling into a column when stacked. It looks
// one way and the other, stares at a hero in its band and spits two volleys of fireballs; come too close while it is
// not firing and it breathes a short flame at once.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyDragonSkullCannon : public parEnemy {
  DECLARE_TYPE(objEnemyDragonSkullCannon, parEnemy)

 public:
  enum State { PATROL, STARE, MACHINEGUN };
  static constexpr std::array cycle{PATROL, STARE, MACHINEGUN, STARE, MACHINEGUN, STARE};
  // Its pictures, set by hand.
  enum Mouth { SHUT, OPEN, FIRING };

  double eyesight = 160;
  int personality = 60;  // how long it stares
  int startled = 0;      // frames before it may breathe flame again
  int frequency = 10;    // frames between shots

  void on_create() override;
  void behave() override;

 private:
  void settle_on_the_stack();
  bool sits_in_one_below() const;
  void patrol();
  void stare();
  void machinegun();
  void startle();
  bool hero_within(double across) const;
};

// A fireball that flies straight on, through walls, and bursts small however it ends.
class objEnemyDragonSkullBullet : public EnemyProjectile {
  DECLARE_TYPE(objEnemyDragonSkullBullet, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
  void on_destroy() override;
};

// A short breath of flame from the skull's jaws, gone when its picture has played; no hit puts it out.
class objEnemyDragonSkullFlame : public parEnemy {
  DECLARE_TYPE(objEnemyDragonSkullFlame, parEnemy)

 public:
  void on_create() override;
  void behave() override { image_speed = 1; }
  void on_animation_end() override { world().destroy(*this); }
};
