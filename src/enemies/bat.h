// The Vampire Bat: hangs from a ceiling until the hero comes near, then flies at him for the rest of its life.
#pragma once

#include "core/parents.h"

class objEnemyBat : public parEnemy {
  DECLARE_TYPE(objEnemyBat, parEnemy)

 public:
  enum State { PERCH, FLY };

  double eyesight = 160;

  void on_create() override;
  void behave() override;

 private:
  void perch();
  void fly();
};
