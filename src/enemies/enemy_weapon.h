// The reach of a sword-carrier's blade: a part that wears its owner's picture every frame and collides through
// the blade of that picture alone, so that the blade's pixels hurt and a lash on the owner's body never reaches it.
#pragma once

#include "core/parents.h"

class objEnemyWeapon : public parEnemy {
  DECLARE_TYPE(objEnemyWeapon, parEnemy)

 public:
  Ref<parEnemy> special_id;  // its owner

  // The mask of the blade that a bearer's picture holds, frame for frame; a picture with no blade in the list
  // (a leap, a call) gives one that collides nowhere. A new sword-carrier adds its pictures to the list.
  static Sprite blade_of(Sprite picture);

  void on_create() override;
  // Follows its owner whatever the gate; it goes when the owner goes.
  void on_end_step() override;
  // It coincides with its owner's picture, so it draws nothing of its own.
  void on_draw() override {}
};
