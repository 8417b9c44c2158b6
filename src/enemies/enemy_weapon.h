// The reach of a sword-carrier's blade: a part that wears its owner's picture every frame, so that the blade's
// pixels hurt while the owner's own mask is only its body.
#pragma once

#include "core/parents.h"

class objEnemyWeapon : public parEnemy {
  DECLARE_TYPE(objEnemyWeapon, parEnemy)

 public:
  Ref<parEnemy> special_id;  // its owner

  void on_create() override;
  // Follows its owner whatever the gate; it goes when the owner goes.
  void on_end_step() override;
  // It coincides with its owner's picture, so it draws nothing of its own.
  void on_draw() override {}
};
