// The risers: goo on the floor that rises when the hero comes near, shambles after him, rushes, and melts back into
// goo to rise again. The Zombie and its heavy Mudman melt when the whip threatens their rush; the Swamp Thing is
// shyer and sinks away as soon as the whip is out beside it while it stalks.
#pragma once

#include <array>

#include "core/parents.h"

// What the three share: the cycle and its states. Each kind gives its pictures and its whip rule.
class Riser : public parEnemy {
 public:
  enum State { APPEAR, STALK, DASH, MELT };
  static constexpr std::array cycle{APPEAR, STALK, DASH, MELT};

  double personality = 0.1;  // its stalking speed
  int goo_time = 0;          // frames the hero has been near while it lies as goo

  void on_create() override;
  void behave() override;
  void on_animation_end() override;

 protected:
  struct Look {
    Sprite goo, rising, walk, rush, melt;
  };
  virtual Look look() const = 0;
  // Whether the whip's threat ends the stalk (true) or the rush (false).
  virtual bool shy() const { return false; }

 private:
  void appear();
  void stalk();
  void dash();
  void melt();
  bool whip_near() const;
};

class objEnemyZombie : public Riser {
  DECLARE_TYPE(objEnemyZombie, Riser)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

class objEnemyMudman : public objEnemyZombie {
  DECLARE_TYPE(objEnemyMudman, objEnemyZombie)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

class objEnemySwampThing : public Riser {
  DECLARE_TYPE(objEnemySwampThing, Riser)

 public:
  void on_create() override;

 protected:
  Look look() const override;
  bool shy() const override { return true; }
};
