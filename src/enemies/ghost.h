// The Ghost and its look-alike the Ectoplasm: it hides until the hero lingers near, then chases him with a roar
// until he has kept well away for two seconds, and hides again, drifting on.
#pragma once

#include "core/parents.h"

class objEnemyGhost : public parEnemy {
  DECLARE_TYPE(objEnemyGhost, parEnemy)

 public:
  enum State { HIDE, FLY };

  double eyesight = 128;

  void on_create() override;
  void behave() override;

 private:
  void hide();
  void fly();
};

class objEnemyEctoplasm : public objEnemyGhost {
  DECLARE_TYPE(objEnemyEctoplasm, objEnemyGhost)

 public:
  void on_create() override;
  // It looks the same hiding or chasing.
  void behave() override;
};
