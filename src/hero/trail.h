// Two companions of the hero: the after-images he leaves while he dives, dashes or slides, and the follower that
// chases his position through walls.
#pragma once

#include "core/parents.h"

class objPlayerTrail : public GameObject {
  DECLARE_TYPE(objPlayerTrail, GameObject)

 public:
  int fadeframe = 0;  // frames lived

  void on_create() override;
  void on_step() override;
  void on_draw() override;

 private:
  void copy_hitbox(TypeRef hitbox) const;
};

class objPlayerStalker : public GameObject {
  DECLARE_TYPE(objPlayerStalker, GameObject)

 public:
  objPlayerStalker() { persistent = true; }
  void on_create() override;
  void on_end_step() override;
  void on_room_start() override;
};
