// The bone-throwing skeletons: the Skeleton, which paces around its post and lobs bones at the hero, and its two
// look-alikes, which throw an ice bone straight at him or a shot that bounces along the floor.
#pragma once

#include <array>

#include "core/parents.h"

class objEnemySkeleton : public parEnemy {
  DECLARE_TYPE(objEnemySkeleton, parEnemy)

 public:
  enum State { NOTICE, PACE, THROW, JUMP };
  static constexpr std::array cycle{NOTICE, PACE, THROW, JUMP, THROW, PACE, JUMP, THROW, PACE, THROW};

  double eyesight = 240;
  double dest_x = 0;   // where it paces to
  int stop_point = 2;  // the throw ends once the count passes it

  void on_create() override;
  void behave() override;
  void on_animation_end() override;

 protected:
  // What tells the three apart: their pictures and what they throw.
  struct Look {
    Sprite stand;
    Sprite hurl;
    TypeRef bone;
  };
  virtual Look look() const;

 private:
  void notice();
  void pace();
  void hurl();
  void jump();
};

class objEnemyFrostyBones : public objEnemySkeleton {
  DECLARE_TYPE(objEnemyFrostyBones, objEnemySkeleton)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

class objEnemyJackOBones : public objEnemySkeleton {
  DECLARE_TYPE(objEnemyJackOBones, objEnemySkeleton)

 public:
  void on_create() override;

 protected:
  Look look() const override;
};

// A bone lobbed high toward the hero; it falls through walls and is gone below the view.
class objEnemySkeletonBone : public EnemyProjectile {
  DECLARE_TYPE(objEnemySkeletonBone, EnemyProjectile)

 public:
  void on_create() override;
  void behave() override;
};

// An ice bone: the bone's flight with no fall, aimed at where the hero stands.
class objEnemyFrostyBonesBone : public objEnemySkeletonBone {
  DECLARE_TYPE(objEnemyFrostyBonesBone, objEnemySkeletonBone)

 public:
  void on_create() override;
};

// A shot that bounces along floors, off ceilings and walls, and is spent on its sixth landing.
class objEnemyJackOBonesBullet : public EnemyProjectile {
  DECLARE_TYPE(objEnemyJackOBonesBullet, EnemyProjectile)

 public:
  static constexpr int last_bounce = 6;
  int bounce_count = 0;

  void on_create() override;
  void behave() override;
  void on_outside_view() override { world().destroy(*this); }
};
