// The Raven and its look-alike the Blue Crow: perched until the hero comes in sight, then for the rest of its life it
// circles above him, gathers itself and swoops at him in a U.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyRaven : public parEnemy {
  DECLARE_TYPE(objEnemyRaven, parEnemy)

 public:
  enum State { PERCH, FLY, SWOOP, PREPARE };
  static constexpr std::array cycle{PERCH, FLY, PREPARE, SWOOP};

  double eyesight = 160;
  double dest_x = 0;
  double dest_y = 0;
  double starting_y = 0;  // the swoop ends once it is back above this

  void on_create() override;
  void behave() override;

 protected:
  struct Look {
    Sprite perched, flying;
  };
  virtual Look look() const;

 private:
  void perch();
  void fly();
  void prepare();
  void swoop();
};

class objEnemyBlueCrow : public objEnemyRaven {
  DECLARE_TYPE(objEnemyBlueCrow, objEnemyRaven)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};
