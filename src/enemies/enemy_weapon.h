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

  // Wears the owner's picture, frame, facing and place, and collides through `mask_of` that picture; with no owner
  // left the part goes. Any part that reaches with its owner's picture follows it so, whatever the gate.
  static void follow(parEnemy& part, const parEnemy* owner, Sprite (*mask_of)(Sprite));

  void on_create() override;
  void on_end_step() override { follow(*this, special_id.get(), &blade_of); }
  // It coincides with its owner's picture, so it draws nothing of its own.
  void on_draw() override {}
};
