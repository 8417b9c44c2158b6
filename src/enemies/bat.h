// The Vampire Bat: hangs from a ceiling until the hero comes near, then flies at him for the rest of its life. The
// wind-up Killer Toy bat does the same.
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

class objEnemyKillerToyBat : public objEnemyBat {
  DECLARE_TYPE(objEnemyKillerToyBat, objEnemyBat)

 public:
  void on_create() override;
  void behave() override;
};
