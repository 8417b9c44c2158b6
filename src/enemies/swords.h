// The sword-carriers, whose blades reach past their bodies. The Bone Scimitar paces about its post, hops, and stabs
// in its turn or whenever the hero comes close; the Bone Claymore is the same skeleton with a greatsword. Dhuron keeps
// his distance from the hero and lunges, his blade cutting all along the way; Freddie lunges the same way but
// carries his blade as a part of himself. Their own masks are their bodies alone: the blade hurts through a part.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemyBoneScimitar : public parEnemy {
  DECLARE_TYPE(objEnemyBoneScimitar, parEnemy)

 public:
  enum State { NOTICE, PACE, STABBY, JUMP };
  static constexpr std::array cycle{NOTICE, PACE, STABBY, JUMP, STABBY, PACE, JUMP, STABBY, PACE, STABBY};
  static constexpr double close_range = 38;  // a hero this near is stabbed at once

  double eyesight = 240;
  double dest_x = 0;

  void on_create() override;
  void behave() override;
  void on_animation_end() override;

 protected:
  struct Look {
    Sprite stand, swipe;
  };
  virtual Look look() const;

 private:
  void notice();
  void pace();
  void stab();
  void jump();
};

class objEnemyBoneClaymore : public objEnemyBoneScimitar {
  DECLARE_TYPE(objEnemyBoneClaymore, objEnemyBoneScimitar)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

class objEnemyDhuron : public parEnemy {
  DECLARE_TYPE(objEnemyDhuron, parEnemy)

 public:
  enum State { PACE, THROW };
  static constexpr std::array cycle{PACE, THROW};

  double safe_distance = 96;
  double eyesight = 128;
  double dest_x = 0;

  void on_create() override;
  void behave() override;

 protected:
  struct Look {
    Sprite pace, lunge;
    bool swords;  // whether the lunge leaves its blade's cut behind it
  };
  virtual Look look() const;

 private:
  void pace();
  void lunge();
};

class objEnemyFreddie : public objEnemyDhuron {
  DECLARE_TYPE(objEnemyFreddie, objEnemyDhuron)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

// The cut of a lunging blade: left on each frame of the lunge, gone two frames later. It is drawn in the swordsman's
// own picture, and its great life soaks up the hits it takes.
class objEnemyDhuronSword : public parEnemy {
  DECLARE_TYPE(objEnemyDhuronSword, parEnemy)

 public:
  static constexpr int frames = 2;

  void on_create() override;
  void on_end_step() override;
};
